#pragma once

#include "base/inject/inject.h"
#include "game/app/logging/i_logger.h"

namespace brackwold {

class GenericRewardBuilder;
class IGenericOfferModel;
class IIapPackageModel;
class ItemCatalog;
class ShopGemIapPackageView;
class ShopGenericIapPackageView;
class ShopSimpleIapPackageView;

/// A pile of gems: the amount, the store's price, and the bonus of the first purchase while it is owed. A tap
/// starts the store's purchase without a question.
class ShopGemIapPackagePresenter final {
public:
    ShopGemIapPackagePresenter(IIapPackageModel& model, ShopGemIapPackageView& view, IDisposer& disposer);

private:
    const ItemCatalog& _catalog = Inject();
};

/// A name and the store's price; the no-ads tile, and the buying half of richer tiles.
class ShopSimpleIapPackagePresenter {
public:
    ShopSimpleIapPackagePresenter(ShopSimpleIapPackageView& view, IIapPackageModel& model, IDisposer& disposer);
};

/// A bundle or an event offer, with the list of what it grants and a banner that counts down while it runs out.
class ShopGenericIapPackagePresenter final : public ISetup {
public:
    ShopGenericIapPackagePresenter(IGenericOfferModel& model, ShopGenericIapPackageView& view, IDisposer& disposer);
    void Setup() override;

private:
    void RebuildPayouts();

    IDisposer& _disposer = Inject();
    const ItemCatalog& _itemCatalog = Inject();
    const GenericRewardBuilder& _rewards = Inject();
    ILogger& _logger = Inject();
    IGenericOfferModel& _model;
    ShopGenericIapPackageView& _view;
};

using IShopGemIapPackagePresenterFactory =
    IFactory<ShopGemIapPackagePresenter&, IIapPackageModel&, ShopGemIapPackageView&, IDisposer&>;
using SimpleIapPackagePresenterFactory =
    IFactory<ShopSimpleIapPackagePresenter&, ShopSimpleIapPackageView&, IIapPackageModel&, IDisposer&>;
using IShopGenericIapPackagePresenterFactory =
    IFactory<ShopGenericIapPackagePresenter&, IGenericOfferModel&, ShopGenericIapPackageView&, IDisposer&>;

} // namespace brackwold
