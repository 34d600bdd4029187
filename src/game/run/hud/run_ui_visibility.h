/*
 * Declares the switch behind ICheatRunUi, which keeps no flag of its own and works on three
 * injected views.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/run/hud/i_cheat_run_ui.h"

namespace brackwold {

class GameplayHudView;
class PlayerHeroView;
class TouchControlView;

class RunUiVisibility final : public ICheatRunUi {
public:
    bool IsVisible() const override;
    void SetVisible(bool visible) override;

private:
    GameplayHudView& _hud = Inject();
    TouchControlView& _touchControls = Inject();
    PlayerHeroView& _hero = Inject();
};

} // namespace brackwold
