/*
 * Registers the pause menu, the presenters around it and its panels, pairing each view with the
 * path of its template.
 */
#include "game/run/pause/pause_installer.h"

#include "game/run/pause/evolutions_info_panel.h"
#include "game/run/pause/gameplay_pause_menu_presenter.h"
#include "game/run/pause/gameplay_pause_menu_view.h"
#include "game/run/pause/in_game_modifiers_panel.h"
#include "game/run/pause/quit_level_confirm_panel.h"
#include "game/run/pause/run_pause_presenter.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallPauseMenu(Container& container) {
    // Others can ask for the menu through IPauseMenu and need not know the view class.
    BindInterfacesToTemplate<GameplayPauseMenuView, IPauseMenu>(container, "run/pause/menu");
    container.BindInterfacesAsSingleTo<GameplayPauseMenuPresenter>();
    container.BindInterfacesAsSingleTo<RunPausePresenter>();
    // Panels are bound by presenter here, while the menu opens them by view type, such as
    // EvolutionsInfoPanel.
    BindPanel<QuitLevelConfirmPanelPresenter>(container, "run/pause/quit_panel");
    BindPanel<EvolutionsInfoPanelPresenter>(container, "run/pause/evolutions_panel");
    BindPanel<InGameModifiersPanelPresenter>(container, "run/pause/modifiers_panel");
}

} // namespace brackwold
