/*
 * Connects a shop tile's model and view by passing them to the injected factory for that kind of
 * package. Callers work against an abstract interface whose operations return nothing, so the
 * presenter is never handed back to them. A disposer travels with each call so that subscriptions
 * can end with the tile. Some presenters bind everything in their constructors, while others need
 * Setup to follow Create, and the implementation hides that difference. It also hides that some
 * factories take the view before the model.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/panel/tiles/equipment_iap_package_presenter.h"
#include "game/shop/panel/tiles/guild_shop_package_presenters.h"
#include "game/shop/panel/tiles/shop_full_set_bundle_iap_package_presenter.h"
#include "game/shop/panel/tiles/shop_iap_package_presenters.h"
#include "game/shop/panel/tiles/shop_igp_package_presenters.h"
#include "game/shop/panel/tiles/shop_jewel_set_bundle_iap_package_presenter.h"
#include "game/shop/panel/tiles/weapon_smith_token_offer_bundle_iap_package_presenter.h"

namespace brackwold {

/// The one way to the presenters of the shop's tiles: one operation for each kind of package, each handing its
/// arguments on to that kind's factory. The bundle tiles run their set-up here.
class IShopIapPackagePresenterFactory {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IShopIapPackagePresenterFactory() = default;

    // The model and the view must stay alive as long as the disposer's subscriptions, because the
    // gem presenter's handlers hold bare references to both.
    virtual void CreateGemPackagePresenter(IIapPackageModel& model, ShopGemIapPackageView& view,
                                           IDisposer& disposer) = 0;
    // Coins, orbs, scrolls, dust and potions share one signature, so the compiler cannot catch a
    // call to the wrong one. For the first four, the choice settles the tile's title format,
    // chapter gate and toast route.
    virtual void CreateCoinPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) = 0;
    virtual void CreateSimplePackagePresenter(IIapPackageModel& model, ShopSimpleIapPackageView& view,
                                              IDisposer& disposer) = 0;
    // The tile asks its model for a time limit and the seconds left, so the parameter is the offer
    // model.
    virtual void CreateGenericPackagePresenter(IGenericOfferModel& model, ShopGenericIapPackageView& view,
                                               IDisposer& disposer) = 0;
    virtual void CreateEquipmentPackagePresenter(IIapPackageModel& model, ShopEquipmentIapPackageView& view,
                                                 IDisposer& disposer) = 0;
    virtual void CreateFullSetPackagePresenter(IIapPackageModel& model, ShopFullSetBundleIapPackageView& view,
                                               IDisposer& disposer) = 0;
    virtual void CreateJewelSetPackagePresenter(IJewelOfferModel& model, ShopJewelSetBundleIapPackageView& view,
                                                IDisposer& disposer) = 0;
    /// The forge's card offer follows the day's offer, so its tile takes no model.
    virtual void CreateWeaponSmithTokenOfferBundlePackagePresenter(WeaponSmithTokenOfferBundleIapPackageView& view,
                                                                   IDisposer& disposer) = 0;
    // The orb tile is shown or hidden by the heroes' unlock chapter, whatever visibility the
    // caller gave it.
    virtual void CreateOrbsPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) = 0;
    // Scrolls have no fixed currency: the tile takes its icon and currency from the first payout.
    virtual void CreateScrollsPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) = 0;
    // Dust is gated by the same unlock chapter as orbs.
    virtual void CreateDustPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) = 0;
    virtual void CreateJewelPackagePresenter(IJewelIgpPackageModel& model, JewelIgpPackageView& view,
                                             IDisposer& disposer) = 0;
    virtual void CreateHeroPackagePresenter(IHeroIgpPackageModel& model, HeroIgpPackageView& view,
                                            IDisposer& disposer) = 0;
    virtual void CreatePotionsPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) = 0;
};

// Holds only references, filled by Inject() when the object is built, and keeps no record of the
// presenters it makes. A new kind of tile needs an operation in the interface, an override here
// and a factory field below.
class ShopIapPackagePresenterFactory final : public IShopIapPackagePresenterFactory {
public:
    void CreateGemPackagePresenter(IIapPackageModel& model, ShopGemIapPackageView& view, IDisposer& disposer) override {
        // The gem presenter binds everything in its constructor, so Create is enough and the
        // returned reference can be dropped.
        _gems.Create(model, view, disposer);
    }
    void CreateCoinPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) override {
        _coins.Create(model, view, disposer);
    }
    void CreateSimplePackagePresenter(IIapPackageModel& model, ShopSimpleIapPackageView& view,
                                      IDisposer& disposer) override {
        // The view goes before the model, as SimpleIapPackagePresenterFactory lists them; this
        // method's own parameters run the other way.
        _simple.Create(view, model, disposer);
    }
    void CreateGenericPackagePresenter(IGenericOfferModel& model, ShopGenericIapPackageView& view,
                                       IDisposer& disposer) override {
        // The generic presenter's constructor only stores its model and view. Its subscriptions
        // are made in Setup, an ISetup override that is not called from here.
        _generic.Create(model, view, disposer);
    }
    void CreateEquipmentPackagePresenter(IIapPackageModel& model, ShopEquipmentIapPackageView& view,
                                         IDisposer& disposer) override {
        // Setup runs on the reference that Create returns, so the constructor has finished before
        // it starts.
        _equipment.Create(model, view, disposer).Setup();
    }
    void CreateFullSetPackagePresenter(IIapPackageModel& model, ShopFullSetBundleIapPackageView& view,
                                       IDisposer& disposer) override {
        // The order is view, then model, to match the presenter's Factory alias.
        _fullSet.Create(view, model, disposer).Setup();
    }
    void CreateJewelSetPackagePresenter(IJewelOfferModel& model, ShopJewelSetBundleIapPackageView& view,
                                        IDisposer& disposer) override {
        _jewelSet.Create(view, model, disposer).Setup();
    }
    void CreateWeaponSmithTokenOfferBundlePackagePresenter(WeaponSmithTokenOfferBundleIapPackageView& view,
                                                           IDisposer& disposer) override {
        _weaponCards.Create(view, disposer).Setup();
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
    void CreateJewelPackagePresenter(IJewelIgpPackageModel& model, JewelIgpPackageView& view,
                                     IDisposer& disposer) override {
        _jewels.Create(model, view, disposer);
    }
    void CreateHeroPackagePresenter(IHeroIgpPackageModel& model, HeroIgpPackageView& view,
                                    IDisposer& disposer) override {
        _heroes.Create(model, view, disposer);
    }
    void CreatePotionsPackagePresenter(IIgpModel& model, ShopIgpPackageView& view, IDisposer& disposer) override {
        _potions.Create(model, view, disposer);
    }

private:
    // Each factory alias names its own presenter type as the first template argument. That keeps
    // apart factories with equal parameters, such as those for coins, orbs, scrolls and dust,
    // which would otherwise be one type to the injection.
    IShopGemIapPackagePresenterFactory& _gems = Inject();
    IShopCoinIgpPackagePresenterFactory& _coins = Inject();
    SimpleIapPackagePresenterFactory& _simple = Inject();
    IShopGenericIapPackagePresenterFactory& _generic = Inject();
    EquipmentIapPackagePresenter::Factory& _equipment = Inject();
    ShopFullSetBundleIapPackagePresenter::Factory& _fullSet = Inject();
    ShopJewelSetBundleIapPackagePresenter::Factory& _jewelSet = Inject();
    WeaponSmithTokenOfferBundleIapPackagePresenter::Factory& _weaponCards = Inject();
    IShopOrbIgpPackagePresenterFactory& _orbs = Inject();
    IShopScrollsIgpPackagePresenterFactory& _scrolls = Inject();
    IShopDustIgpPackagePresenterFactory& _dust = Inject();
    IShopJewelIgpPackagePresenterFactory& _jewels = Inject();
    IShopHeroIgpPackagePresenterFactory& _heroes = Inject();
    IShopPotionsIgpPackagePresenterFactory& _potions = Inject();
};

} // namespace brackwold
