/*
 * Registers the rate-us config apart from the model and panel that use it, and adds a listener for
 * skipped chapters. Listener and model do not call each other: they meet in the RateUsTriggered
 * flag, which the model reads to choose between the panel and the store's review.
 */
#include "game/services/rate_us/rate_us_installer.h"

#include "engine/assets/config.h"
#include "game/meta/progress/i_chapter_skip_listener.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/services/rate_us/rate_us_model.h"
#include "game/services/rate_us/rate_us_panel.h"
#include "game/ui/panels/panel_bindings.h"

#include <algorithm>
#include <vector>

namespace brackwold {

namespace {

/// The prompt of a trigger chapter skipped over counts as shown: a later trigger asks the store, as it would have.
class RateUsChapterSkip final : public IChapterSkipListener {
public:
    void OnChaptersSkipped(GameMode mode, int chapter) override {
        const std::vector<int> triggers = _remoteConfig.RateUsPanelChapterTriggers();
        // The comparison is strict: with triggers 5 and 10, a call with chapter 5 changes nothing,
        // while one with chapter 6 sets the flag.
        if (mode == GameMode::Normal && std::ranges::any_of(triggers, [chapter](int c) { return c < chapter; }))
            _flags.SetRateUsTriggered(true);
    }

private:
    const IRemoteConfigService& _remoteConfig = Inject();
    IFlagsPersistence& _flags = Inject();
};

} // namespace

void InstallRateUsConfig(Container& container) {
    BindConfig<RateUsConfig>(container, "services/rate_us");
}

void InstallRateUs(Container& container) {
    // NonLazy creates the model even if nothing asks for it, since its Initialize has to subscribe
    // to the chapter rewards and resume a pending question.
    container.BindInterfacesAsSingleTo<RateUsModel, IRateUsModel>().NonLazy();
    container.BindInterfacesAsSingleTo<RateUsChapterSkip, IChapterSkipListener>();
    BindPanel<RateUsPanelPresenter>(container, "services/rate_us_panel");
}

} // namespace brackwold
