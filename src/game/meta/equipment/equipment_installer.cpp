/*
 * Registers equipment and jewels in one container: for each a config, a savegame, a model behind
 * its interface and item processors. Equipment also gets a panel trigger and a tutorial step,
 * whose condition comes from a strategy function that takes its sources from the container it is
 * given.
 */
#include "game/meta/equipment/equipment_installer.h"

#include "base/reactive/combine.h"
#include "engine/assets/config.h"
#include "game/meta/equipment/equipment_model.h"
#include "game/meta/equipment/gear_items_processor.h"
#include "game/meta/equipment/panels/equipment_slot_presenters.h"
#include "game/meta/jewels/jewels_model.h"
#include "game/meta/tutorial/tutorial_unlock_strategy.h"
#include "game/persistence/bind_savegame.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

namespace {

/// Taught once a chest has brought the first item, and only while there is one to put on.
Observable<bool> EquipAfterChestStrategy(Container& scope) {
    const auto& equipment = scope.Resolve<IEquipmentModel>();
    auto& tutorial = scope.Resolve<ITutorialModel>();
    // Completed chest step and unlocked equipment still give false while nothing can be put on,
    // and the value falls back to false when `CanEquipNotification` does.
    return CombineLatest([](TutorialState chest, bool unlocked,
                            bool canEquip) { return chest == TutorialState::Completed && unlocked && canEquip; },
                         tutorial[TutorialStepId::ClaimChest].State(), equipment.IsUnlocked(),
                         equipment.CanEquipNotification());
}

} // namespace

void InstallEquipment(Container& container) {
    BindConfig<EquipmentConfig>(container, "meta/equipment");
    BindSavegame<EquipmentSavegame>(container);
    container.BindInterfacesAsSingleTo<EquipmentModel, IEquipmentModel, ICheatEquipmentPersistence>();
    container.BindInterfacesAsSingleTo<EquipmentItemsProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<RandomEquipmentProcessor, IProcessor>();
    BindPanelTrigger<EquipmentItemPtr>(container);
    // Hands over the function itself, so neither model is resolved by this line.
    BindTutorialStep(container, TutorialStepId::EquipEquipment, EquipAfterChestStrategy);
    BindConfig<JewelsConfig>(container, "meta/jewels");
    BindSavegame<JewelsSavegame>(container);
    container.BindInterfacesAsSingleTo<JewelsModel, IJewelsModel>();
    container.BindInterfacesAsSingleTo<JewelItemsProcessor, IProcessor>();
}

} // namespace brackwold
