#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/meta/equipment/blacksmith/i_equipment_selection_model.h"
#include "game/ui/panels/panel_trigger.h"

namespace brackwold {

class IIapPackageModel;
class ItemCatalog;
class ShopFullSetBundleIapPackageView;
struct EquipmentConfig;

/// The tile of a bundle of a whole set: each piece in its slot, with a preview, and the contents as lines.
class ShopFullSetBundleIapPackagePresenter final {
public:
    using Factory = IFactory<ShopFullSetBundleIapPackagePresenter&, ShopFullSetBundleIapPackageView&, IIapPackageModel&,
                             IDisposer&>;

    ShopFullSetBundleIapPackagePresenter(ShopFullSetBundleIapPackageView& view, IIapPackageModel& model,
                                         IDisposer& disposer);
    void Setup();

private:
    void Rebuild();

    ShopFullSetBundleIapPackageView& _view;
    IIapPackageModel& _model;
    IDisposer& _disposer;
    TransientDisposer _transientDisposer{_disposer};
    const ItemCatalog& _itemCatalog = Inject();
    const EquipmentConfig& _equipmentConfig = Inject();
    IPanelTrigger<EquipmentItemPtr>& _panelTrigger = Inject();
};

} // namespace brackwold
