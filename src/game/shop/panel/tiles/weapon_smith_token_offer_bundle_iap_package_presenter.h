#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"

namespace brackwold {

class IShopIapPackagePresenterFactory;
class IWeaponSmithCardOfferModel;
class ItemCatalog;
class WeaponSmithTokenOfferBundleIapPackageView;
struct HeroConfig;

/// The shop's one tile of the forge's card offer. It follows the day's offer, shows it while one is on sale and its
/// weapon has levels left, and hides while no time is left.
class WeaponSmithTokenOfferBundleIapPackagePresenter final {
public:
    using Factory = IFactory<WeaponSmithTokenOfferBundleIapPackagePresenter&,
                             WeaponSmithTokenOfferBundleIapPackageView&, IDisposer&>;

    WeaponSmithTokenOfferBundleIapPackagePresenter(WeaponSmithTokenOfferBundleIapPackageView& view,
                                                   IDisposer& disposer);
    void Setup();

private:
    void Show();

    WeaponSmithTokenOfferBundleIapPackageView& _view;
    IDisposer& _disposer;
    TransientDisposer _transientDisposer{_disposer};
    IWeaponSmithCardOfferModel& _cardOffer = Inject();
    IShopIapPackagePresenterFactory& _tiles = Inject();
    const ItemCatalog& _items = Inject();
    const HeroConfig& _heroes = Inject();
};

} // namespace brackwold
