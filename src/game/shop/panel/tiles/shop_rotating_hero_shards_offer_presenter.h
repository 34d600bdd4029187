#pragma once

#include "game/shop/panel/tiles/shop_iap_package_presenters.h"

namespace brackwold {

class IGenericOfferModel;
class IRotatingHeroShardsOfferModel;
class ShopRotatingHeroShardsOfferView;
struct HeroShardsConfig;

/// The tile of one pack size of the hero-shard offer: it shows while its size is on offer, with the hero's portrait,
/// name and shards, and the time left today.
class ShopRotatingHeroShardsOfferPresenter final : public ShopSimpleIapPackagePresenter {
public:
    ShopRotatingHeroShardsOfferPresenter(IRotatingHeroShardsOfferModel& model, ShopRotatingHeroShardsOfferView& view,
                                         IDisposer& disposer);

    void UpdateView();

private:
    const HeroShardsConfig& _heroShardsConfig = Inject();
    ShopRotatingHeroShardsOfferView& _view;
    IRotatingHeroShardsOfferModel& _model;
    IGenericOfferModel& _offer;
};

using IShopRotatingHeroShardsOfferFactory =
    IFactory<ShopRotatingHeroShardsOfferPresenter&, IRotatingHeroShardsOfferModel&, ShopRotatingHeroShardsOfferView&,
             IDisposer&>;

} // namespace brackwold
