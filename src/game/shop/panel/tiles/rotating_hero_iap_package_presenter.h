#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/shop/panel/tiles/i_rotating_hero_iap_package_presenter_factory.h"

namespace brackwold {

class Container;
class HeroRotatingOfferTileView;
class IGenericOfferModel;
class IOfferDetailsPopupPanelPresenter;
class IRotatingHeroIapPackageModel;
class IShopModel;

/// The tile of the hero of the day: it shows while the offer can be bought, with the hero and the time until the next
/// one, and opens the offer's details.
class RotatingHeroIapPackagePresenter final {
public:
    RotatingHeroIapPackagePresenter(IGenericOfferModel& offer, HeroRotatingOfferTileView& view, IDisposer& disposer);

    void Setup();

private:
    void Show();

    IOfferDetailsPopupPanelPresenter& _details = Inject();
    IGenericOfferModel& _offer;
    IRotatingHeroIapPackageModel& _hero;
    HeroRotatingOfferTileView& _view;
    IDisposer& _disposer;
    TransientDisposer _shown{_disposer};
};

class RotatingHeroIapPackagePresenterFactory final : public IRotatingHeroIapPackagePresenterFactory {
public:
    void Create(Node& tile, IDisposer& disposer) override;

private:
    Container& _container = Inject();
    const IShopModel& _shop = Inject();
};

} // namespace brackwold
