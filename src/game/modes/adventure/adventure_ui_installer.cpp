/*
 * Registers the adventure mode's panels and the models behind them with the injection container.
 * There are two entry points: one binds the full set of panels with their models, the other just
 * the pass popup. The code only declares bindings; the work is done later by the presenters and
 * models that the container supplies.
 */
#include "base/inject/container.h"
#include "game/modes/adventure/adventure_installer.h"
#include "game/modes/adventure/adventure_map_open_tile_trigger_model.h"
#include "game/modes/adventure/gate/adventure_gate_models.h"
#include "game/modes/adventure/gate/main_screen_push_notification_scheduler.h"
#include "game/modes/adventure/panels/adventure_chest_panel.h"
#include "game/modes/adventure/panels/adventure_gate_panel.h"
#include "game/modes/adventure/panels/adventure_hero_panel.h"
#include "game/modes/adventure/panels/adventure_info_panel.h"
#include "game/modes/adventure/panels/adventure_panel.h"
#include "game/modes/adventure/panels/adventure_pass_popup.h"
#include "game/modes/adventure/panels/adventure_shrine_panels.h"
#include "game/modes/adventure/panels/adventure_stage_panel.h"
#include "game/modes/adventure/panels/adventure_trader_panel.h"
#include "game/modes/adventure/shrine/adventure_shrine_models.h"
#include "game/modes/adventure/trader/adventure_trader_model.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallAdventureUi(Container& container) {
    BindPanel<AdventurePanelPresenter>(container, "modes/adventure/panel");
    BindPanel<AdventureStageEnterPanelPresenter>(container, "modes/adventure/stage_panel");
    container.BindInterfacesAsSingleTo<AdventureMapOpenTileTriggerModel, IAdventureMapOpenTileTriggerModel>();
    BindPanel<AdventureTraderPanelPresenter>(container, "modes/adventure/trader_panel");
    container.BindInterfacesAsSingleTo<AdventureTraderModel, IAdventureTraderModel>();
    BindPanel<AdventureShrinePanelPresenter>(container, "modes/adventure/shrine_panel");
    container.BindInterfacesAsSingleTo<AdventureShrineModel, IAdventureShrineModel>();
    BindPanel<AdventureShrineOverviewPanelPresenter>(container, "modes/adventure/shrine_overview_panel");
    container.BindInterfacesAsSingleTo<AdventureShrineOverviewModel, IAdventureShrineOverviewModel>();
    BindPanel<AdventureGatePanelPresenter>(container, "modes/adventure/gate_panel");
    // AdventureGateModel reads its state and remaining time from the unlock model and opens the
    // gate through it, so the two bindings belong together.
    container.BindInterfacesAsSingleTo<AdventureGateUnlockModel, IAdventureGateUnlockModel>();
    container.BindInterfacesAsSingleTo<AdventureGateModel, IAdventureGateModel>();
    // Bound without an interface named beside it, unlike the other models here.
    container.BindInterfacesAsSingleTo<MainScreenPushNotificationScheduler>();
    BindPanel<AdventureHeroPanelPresenter>(container, "modes/adventure/hero_panel");
    BindPanel<AdventureChestPanelPresenter>(container, "modes/adventure/chest_panel");
    BindPanel<AdventureInfoPanelPresenter>(container, "modes/adventure/info_panel");
    BindPanel<AdventurePassPopupPresenter>(container, "modes/adventure/pass_popup");
}

// Binds the popup with the same path as InstallAdventureUi does, so a change to that path has to
// be made in both functions.
void InstallAdventureGameplay(Container& container) {
    BindPanel<AdventurePassPopupPresenter>(container, "modes/adventure/pass_popup");
}

} // namespace brackwold
