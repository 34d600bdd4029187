/*
 * Binds the arena's classes to their interfaces in four steps, one for each scope that needs them.
 * The configuration comes first in the chain: the persistence, feature model, piggy bank and items
 * processor build on it or on one another, and the tower's panels and the stage run are added
 * separately.
 */
#include "game/modes/arena/arena_installer.h"

#include "engine/assets/config.h"
#include "game/modes/arena/arena_feature_model.h"
#include "game/modes/arena/arena_items_processor.h"
#include "game/modes/arena/arena_level_trigger_model.h"
#include "game/modes/arena/arena_mode_config.h"
#include "game/modes/arena/arena_persistence.h"
#include "game/modes/arena/arena_piggy_bank_model.h"
#include "game/modes/arena/run/arena_gameplay_model.h"
#include "game/modes/arena/ui/arena_stage_panels.h"
#include "game/modes/arena/ui/arena_tower_panel.h"
#include "game/persistence/bind_savegame.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallArenaConfig(Container& container) {
    // ArenaModeConfig injects this data by reference, so both belong in the same container or the
    // data in an outer one.
    BindConfig<ArenaModeConfigData>(container, "modes/arena");
    container.BindInterfacesAsSingleTo<ArenaModeConfig, IArenaModeConfig>();
}

void InstallArena(Container& container) {
    BindSavegame<ArenaSavegame>(container);
    container.BindInterfacesAsSingleTo<ArenaPersistence, IArenaPersistence>();
    container.BindInterfacesAsSingleTo<ArenaFeatureModel, IArenaFeatureModel, ICheatArenaFeatureModel, IArenaSchedule,
                                       IWeaponsmithUnlockedProvider, IGamemodeEventState, IEventState>();
    // Both interfaces must lead to the same instance: OnDelivering, called on the gate, stores the
    // product id that Break later uses up.
    container.BindInterfacesAsSingleTo<ArenaPiggyBankModel, IArenaPiggyBankModel, IPurchaseDeliveryGate>();
    container.BindInterfacesAsSingleTo<ArenaItemsProcessor, IProcessor>();
}

void InstallTowerUi(Container& container) {
    BindPanel<ArenaTowerPanelPresenter>(container, "modes/arena/tower_panel");
    BindPanel<ArenaModeStageEnterPanelPresenter>(container, "modes/arena/stage_panel");
    container.BindInterfacesAsSingleTo<ArenaLevelTriggerModel, IArenaLevelTriggerModel>();
    BindPanel<ArenaModeInfoPanelPresenter>(container, "modes/arena/info_panel");
}

void InstallArenaGameplay(Container& container) {
    // Bound without naming an interface, unlike the bindings above.
    container.BindInterfacesAsSingleTo<ArenaGameplayModel>();
}

} // namespace brackwold
