/*
 * Registers what a level-up needs in the container it is given: the selection and reshuffle models
 * behind their interfaces, the card factory as itself, a view pool for the cards and the panel
 * with its presenter. The classes then reach each other through injection, not through this
 * function.
 */
#include "game/run/pickups/level_up/level_up_installer.h"

#include "game/run/pickups/level_up/level_up_card_factory.h"
#include "game/run/pickups/level_up/power_up_selection_model.h"
#include "game/run/pickups/level_up/power_up_selection_option_view.h"
#include "game/run/pickups/level_up/power_up_selection_panel_presenter.h"
#include "game/run/pickups/level_up/reshuffle_level_up_model.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallLevelUp(Container& container) {
    container.BindInterfacesAsSingleTo<PowerUpSelectionModel, IPowerUpSelectionModel>();
    container.BindInterfacesAsSingleTo<ReshuffleLevelUpModel, IReshuffleLevelUpModel>();
    container.BindInterfacesAsSingleTo<LevelUpCardFactory>();
    BindViewPool<PowerUpSelectionOptionView>(container, "run/level_up/card", 3);
    BindPanel<PowerUpSelectionPanelPresenter>(container, "run/level_up/panel");
}

} // namespace brackwold
