/*
 * Passes requests for the game over panel from whoever ends the hero's run to the presenter that
 * listens.
 */
#pragma once

#include "base/reactive/subject.h"
#include "game/run/game_over/i_game_over_panel_trigger_model.h"

namespace brackwold {

class GameOverPanelTriggerModel final : public IGameOverPanelTriggerModel {
public:
    Observable<GameOverRequest> OnTriggerPanel() const override { return _requests; }
    // Empty strings make the panel use its own title and next hint.
    void Trigger(bool allowRevive, std::string overrideTitle, std::string overrideHint) override {
        _requests.OnNext({allowRevive, std::move(overrideTitle), std::move(overrideHint)});
    }

private:
    Subject<GameOverRequest> _requests;
};

} // namespace brackwold
