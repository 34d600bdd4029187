/*
 * Registers the equipment part of the main screen with the injection container. Shared state such
 * as the tab list and the fuse and exchange models is bound as single, so that everything
 * resolving it works on one instance, while presenters that exist once per view come from
 * factories. Views for inventory tiles and set divisors come from pools, and each panel is bound
 * together with the path of its view. The function only declares bindings.
 */
#include "game/meta/equipment/equipment_main_ui_installer.h"

#include "game/meta/equipment/blacksmith/equipment_blacksmith_panel.h"
#include "game/meta/equipment/blacksmith/merge_animation_panel.h"
#include "game/meta/equipment/panels/equipment_dialog_panel.h"
#include "game/meta/equipment/panels/equipment_panel.h"
#include "game/ui/panels/panel_bindings.h"

namespace brackwold {

void InstallEquipmentMainUI(Container& container) {
    container.BindInterfacesAsSingleTo<LoadOutMenuBarTabs, ILoadOutMenuBarTabs>();
    container.BindFactory<ILoadOutMenuBarPresenterFactory, LoadOutMenuBarPresenter>();
    BindViewPool<EquipmentInventorySlotView>(container, "meta/equipment/inventory_tile");
    BindViewPool<EquipmentSetDivisorView>(container, "meta/equipment/set_divisor");
    container.BindInterfacesAsSingleTo<EquipmentFuseModel, IEquipmentFuseModel>();
    container.BindInterfacesAsSingleTo<EquipmentFusePresenter>();
    container.BindInterfacesAsSingleTo<EquipmentExchangeModel, IEquipmentExchangeModel>();
    container.BindInterfacesAsSingleTo<EquipmentExchangePresenter>();
    BindPanel<EquipmentBlackSmithPanelPresenter>(container, "meta/equipment/blacksmith_panel");
    container.BindFactory<IEquipmentSlotFusePresenterFactory, EquipmentSlotFusePresenter>();
    container.BindFactory<IEquipmentEquippedSlotPresenterFactory, EquipmentEquippedSlotPresenter>();
    container.BindFactory<IEquipmentSlotPresenterFactory, EquipmentSlotPresenter>();
    BindPanel<EquipmentPanelPresenter>(container, "meta/equipment/equipment_panel");
    BindPanel<EquipmentDialogPanelPresenter>(container, "meta/equipment/dialog_panel");
    // Unlike the two panels above, this one is also bound under an interface, which lets other
    // code depend on `IMergeAnimationPanelPresenter` alone.
    BindPanel<MergeAnimationPanelPresenter, IMergeAnimationPanelPresenter>(container, "meta/equipment/merge_panel");
}

} // namespace brackwold
