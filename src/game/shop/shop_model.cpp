/*
 * Builds the regular shop's models in the constructor; after that the class only answers lookups.
 * Coin, orb and scroll packages come from the IGP catalogue, chests from the gacha config and
 * store offers from the IAP catalogue. The IAP lists are filled first, because the lookups by
 * store id and by type are then built from them.
 */
#include "game/shop/shop_model.h"

#include "game/economy/igp_catalogue.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/i_shop_factory.h"
#include "game/shop/packages/i_generic_offer_model.h"
#include "game/shop/shop_type.h"

namespace brackwold {

ShopModel::ShopModel() {
    for (const IgpDefinitionData& package : _igpCatalogue.CoinShopPackages)
        _coinPackages.push_back(&_factory.CreateCoinIgpPackage(package, ShopType::RegularShop));
    for (const IgpDefinitionData& package : _igpCatalogue.OrbShopPackages)
        _orbPackages.push_back(&_factory.CreateOrbIgpPackage(package, ShopType::RegularShop));
    for (const IgpDefinitionData& package : _igpCatalogue.ScrollsShopPackages)
        _scrollsPackages.push_back(&_factory.CreateScrollsIgpPackage(package, ShopType::RegularShop));
    // Chests are keyed by their place in the config: three chests get 0, 1 and 2, and reordering
    // them changes the keys.
    int index = 0;
    for (const EquipmentGachaData& chest : _gachaConfig.EquipmentChests)
        _equipmentGachaModels.TryAdd(index++, &_equipmentGachaFactory.Create(chest));
    index = 0;
    for (const JewelGachaData& chest : _gachaConfig.JewelChests)
        _jewelGachaModels.TryAdd(index++, &_jewelGachaFactory.Create(chest));
    index = 0;
    for (const HeroShardsGachaData& chest : _gachaConfig.HeroCardChests)
        _heroCardsGachaModels.TryAdd(index++, &_heroShardsGachaFactory.Create(chest));

    for (const IapDefinitionData& entry : _iapCatalogue.Iaps()) {
        // An entry without a store id gets no model, so it is absent from every list and lookup
        // below.
        if (entry.StoreId().empty())
            continue;
        const CreatedIapPackage created = _factory.CreateIapPackage(entry);
        // Package refers to a model outside `created`, so the address kept here stays good after
        // this pass of the loop.
        IIapPackageModel& model = created.Package;
        _allIaps.push_back(&model);
        if (entry.IapType() == IapType::ProgressionOffer)
            _progressionOffersById.TryAdd(entry.Id(), &model);
        if (created.Offer)
            _allGenericOffers.push_back(created.Offer);
    }
    for (IIapPackageModel* model : _allIaps) {
        _iapsByStoreId.TryAdd(model->Definition().StoreId(), model);
        // The first model of a type creates its list; later ones follow in catalogue order.
        _offersByType[model->Definition().IapType()].push_back(model);
    }
    for (IGenericOfferModel* offer : _allGenericOffers) {
        _genericOffersByStoreId.TryAdd(offer->Definition().StoreId(), offer);
        _genericOffersByType[offer->Definition().IapType()].push_back(offer);
    }
}

const IShopModel::Offers& ShopModel::GenericOffersOfType(IapType type) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const Offers none;
    const Offers* offers = _genericOffersByType.Find(type);
    return offers ? *offers : none;
}

} // namespace brackwold
