#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "engine/scene/i_view_pool.h"
#include "game/meta/equipment/blacksmith/i_equipment_selection_model.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

class IIapPackageModel;
class ShopEquipmentIapPackageView;
class ShopIapPackagePayoutItemView;
class ItemCatalog;
struct EquipmentConfig;

/// The tile of an offer that grants a piece of equipment with currencies.
class EquipmentIapPackagePresenter final {
public:
    using Factory =
        IFactory<EquipmentIapPackagePresenter&, IIapPackageModel&, ShopEquipmentIapPackageView&, IDisposer&>;

    EquipmentIapPackagePresenter(IIapPackageModel& model, ShopEquipmentIapPackageView& view, IDisposer& disposer);
    void Setup();

private:
    void Rebuild();

    IIapPackageModel& _model;
    ShopEquipmentIapPackageView& _view;
    IDisposer& _disposer;
    /// The lines and the info button's binding of the last rebuild; each rebuild ends them first.
    TransientDisposer _transientDisposer{_disposer};
    const ItemCatalog& _itemCatalog = Inject();
    const EquipmentConfig& _equipmentConfig = Inject();
    IPanelTrigger<EquipmentItemPtr>& _panelTrigger = Inject();
    IViewPool<ShopIapPackagePayoutItemView>& _viewPool = Inject();
};

} // namespace brackwold
