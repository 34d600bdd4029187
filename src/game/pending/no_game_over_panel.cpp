/*
 * Binds a trigger for the gameplay scope that turns each Trigger call into a request on a stream.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/game_over/i_game_over_panel_trigger_model.h"

namespace brackwold {

namespace {

/// Passes requests on, though no panel listens yet.
class NoGameOverPanel final : public IGameOverPanelTriggerModel {
public:
    Observable<GameOverRequest> OnTriggerPanel() const override { return _requests; }
    void Trigger(bool allowRevive, std::string overrideTitle, std::string overrideHint) override {
        // The values fill the request by position. Title and hint are both strings, so swapping
        // them would still compile and show each in the other's place.
        _requests.OnNext({allowRevive, std::move(overrideTitle), std::move(overrideHint)});
    }

private:
    Subject<GameOverRequest> _requests;
};

const Pending gameOver(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoGameOverPanel, IGameOverPanelTriggerModel>();
});

} // namespace

} // namespace brackwold
