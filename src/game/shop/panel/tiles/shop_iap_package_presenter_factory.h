#pragma once

#include "base/inject/inject.h"
#include "game/shop/panel/tiles/shop_iap_package_presenters.h"
#include "game/shop/panel/tiles/shop_igp_package_presenters.h"

namespace brackwold {

/// The one way to the presenters of the shop's tiles: one operation for each kind of package, each handing its
/// arguments on to that kind's factory. The tiles of features that the shop does not sell yet (chests, equipment and
/// set bundles, jewels, heroes and potions of the guild shop, the weapon smith's tokens) have no operation.
class IShopIapPackagePresenterFactory {
public:
    virtual ~IShopIapPackagePresenterFactory() = default;

    virtual void CreateGemPackagePresenter(IIapPackageModel& model, ShopGemIapPackageView& view,
                                           IDisposer& disposer) = 0;
    virtual void CreateCoinPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) = 0;
    virtual void CreateSimplePackagePresenter(IIapPackageModel& model, ShopSimpleIapPackageView& view,
                                              IDisposer& disposer) = 0;
    virtual void CreateGenericPackagePresenter(IGenericOfferModel& model, ShopGenericIapPackageView& view,
                                               IDisposer& disposer) = 0;
    virtual void CreateOrbsPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) = 0;
    virtual void CreateScrollsPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) = 0;
    virtual void CreateDustPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) = 0;
};

class ShopIapPackagePresenterFactory final : public IShopIapPackagePresenterFactory {
public:
    void CreateGemPackagePresenter(IIapPackageModel& model, ShopGemIapPackageView& view, IDisposer& disposer) override {
        _gems.Create(model, view, disposer);
    }
    void CreateCoinPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) override {
        _coins.Create(model, view, disposer);
    }
    void CreateSimplePackagePresenter(IIapPackageModel& model, ShopSimpleIapPackageView& view,
                                      IDisposer& disposer) override {
        _simple.Create(view, model, disposer);
    }
    void CreateGenericPackagePresenter(IGenericOfferModel& model, ShopGenericIapPackageView& view,
                                       IDisposer& disposer) override {
        _generic.Create(model, view, disposer);
    }
    void CreateOrbsPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) override {
        _orbs.Create(model, view, disposer);
    }
    void CreateScrollsPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) override {
        _scrolls.Create(model, view, disposer);
    }
    void CreateDustPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) override {
        _dust.Create(model, view, disposer);
    }

private:
    IShopGemIapPackagePresenterFactory& _gems = Inject();
    IShopCoinIgpPackagePresenterFactory& _coins = Inject();
    SimpleIapPackagePresenterFactory& _simple = Inject();
    IShopGenericIapPackagePresenterFactory& _generic = Inject();
    IShopOrbIgpPackagePresenterFactory& _orbs = Inject();
    IShopScrollsIgpPackagePresenterFactory& _scrolls = Inject();
    IShopDustIgpPackagePresenterFactory& _dust = Inject();
};

} // namespace brackwold
