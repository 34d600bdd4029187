#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/ui/panels/panel_trigger.h"

#include <memory>

namespace brackwold {

class IJewelOfferModel;
class IJewelItemModel;
class ItemCatalog;
class ShopJewelSetBundleIapPackageView;
struct JewelsConfig;

/// The tile of a bundle of jewels: each jewel in its slot with a preview, the contents as lines, and the time left
/// on a banner while the offer is timed. It shows the payout of the moment it is made: jewel sets do not scale.
class ShopJewelSetBundleIapPackagePresenter final {
public:
    using Factory = IFactory<ShopJewelSetBundleIapPackagePresenter&, ShopJewelSetBundleIapPackageView&,
                             IJewelOfferModel&, IDisposer&>;

    ShopJewelSetBundleIapPackagePresenter(ShopJewelSetBundleIapPackageView& view, IJewelOfferModel& model,
                                          IDisposer& disposer);
    void Setup();

private:
    ShopJewelSetBundleIapPackageView& _view;
    IJewelOfferModel& _model;
    IDisposer& _disposer;
    const ItemCatalog& _itemCatalog = Inject();
    const JewelsConfig& _jewelsConfig = Inject();
    /// The jewel details open on the main screen only.
    IPanelTrigger<std::shared_ptr<IJewelItemModel>>* _panelTrigger = InjectOptional();
};

} // namespace brackwold
