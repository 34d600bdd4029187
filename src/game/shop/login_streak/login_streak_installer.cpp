/*
 * Binds the login streak in two steps: InstallLoginStreak sets up the config, the savegame
 * section, its persistence and the rules, and InstallLoginStreakUI adds the panels and the models
 * behind them. The panel model works on the streak model from the first step, so the container of
 * the second must be able to resolve it. A chapter skip listener is bound beside the rules and
 * writes to the persistence they share.
 */
#include "game/shop/login_streak/login_streak_installer.h"

#include "base/inject/container.h"
#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_chapter_skip_listener.h"
#include "game/persistence/bind_savegame.h"
#include "game/shop/login_streak/early_login_streak_model.h"
#include "game/shop/login_streak/early_login_streak_panel_presenter.h"
#include "game/shop/login_streak/login_streak_config.h"
#include "game/shop/login_streak/login_streak_model.h"
#include "game/shop/login_streak/login_streak_panel_model.h"
#include "game/shop/login_streak/login_streak_panel_presenter.h"
#include "game/shop/login_streak/login_streak_persistence.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

namespace {

/// A player who skips to the streak's chapter is no new player: the welcome gifts are taken as given.
class EarlyStreakChapterSkip final : public IChapterSkipListener {
public:
    // Skips in other modes, or to a chapter before the streak's unlock, change nothing; a skip to
    // exactly that chapter counts.
    void OnChaptersSkipped(GameMode mode, int chapter) override {
        if (mode != GameMode::Normal || chapter < _unlocks.LoginStreakUnlockChapter)
            return;
        const auto gifts = static_cast<int>(_config.EarlyLoginStreakRewards.size());
        ReactiveProperty<int>& given = _persistence.EarlyLoginStreakIndex();
        // The index is only ever raised: with 7 gifts configured, 3 given becomes 7, while 9 given
        // stays 9.
        given.Set(std::max(given.Value(), gifts));
    }

private:
    const FeatureUnlockConfig& _unlocks = Inject();
    const LoginStreakConfig& _config = Inject();
    ILoginStreakPersistence& _persistence = Inject();
};

} // namespace

void InstallLoginStreak(Container& container) {
    BindConfig<LoginStreakConfig>(container, "shop/login_streak");
    BindSavegame<LoginStreakSavegame>(container);
    container.BindInterfacesAsSingleTo<LoginStreakPersistence, ILoginStreakPersistence>();
    // One instance stands behind both interfaces, so the cheats change the very streak that the
    // game reads.
    container.BindInterfacesAsSingleTo<LoginStreakModel, ILoginStreakModel, ICheatLoginStreakModel>();
    container.BindInterfacesAsSingleTo<EarlyStreakChapterSkip, IChapterSkipListener>();
}

void InstallLoginStreakUI(Container& container) {
    BindViewPool<LoginStreakItemView>(container, "shop/login_streak/day");
    container.BindFactory<IScrollContentControllerFactory<LoginStreakItemView>,
                          ScrollContentController<LoginStreakItemView>>();
    container.BindInterfacesAsSingleTo<LoginStreakPanelModel, ILoginStreakPanelModel>();
    BindPanel<LoginStreakPanelPresenter>(container, "shop/login_streak/panel");
    container.BindInterfacesAsSingleTo<EarlyLoginStreakModel, IEarlyLoginStreakModel, IHeroOffers>();
    BindPanel<EarlyLoginStreakPanelPresenter, IInterstitialPopup>(container, "shop/login_streak/early_panel");
}

} // namespace brackwold
