#include "game/run/pause/quit_level_confirm_panel.h"

#include "engine/text/label.h"
#include "game/localisation/script_localization.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_presenter.h"
#include "game/run/pause/gameplay_pause_menu_view.h"

namespace brackwold {

void QuitLevelConfirmPanelPresenter::InitializeView() {
    View().DescriptionText->SetText(_level.GameMode() == GameMode::Dungeon
                                        ? ScriptLocalization::quit_confirmation_dungeon()
                                        : ScriptLocalization::quit_confirmation_normal());
    View().ConfirmButton->OnButtonClicked().Subscribe([this] { Confirm(); }).AddTo(Lifetime());
    View().StayButton->OnButtonClicked().Subscribe([this] { Close(); }).AddTo(Lifetime());
}

void QuitLevelConfirmPanelPresenter::Confirm() {
    _hud.PauseButton().SetVisible(false);
    // A dungeon run goes on to its rewards, and needs the game running for that.
    if (_level.GameMode() == GameMode::Dungeon)
        _menu.SetVisible(false);
    _levelPresenter.QuitLevel();
    Close();
}

} // namespace brackwold
