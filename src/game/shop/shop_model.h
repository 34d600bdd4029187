/*
 * Gives read access to one set of shop models through two interfaces served by the same object.
 * The constructor fills the containers, and the public methods are const and return references to
 * them, not copies, so what a caller holds is valid only while the shop lives. The IAP
 * dictionaries are different keys to the same models, not separate sets.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/gacha/i_gacha_models.h"
#include "game/shop/i_shop_model.h"

namespace brackwold {

// Declarations are enough here, since the class holds only references to these types.
class IIapCatalogue;
class IShopFactory;
struct IgpCatalogue;

/// Every offer of the regular shop, made once from the catalogues when the savegame scope first needs it.
class ShopModel final : public IShopModel, public IIgpShopModel {
public:
    ShopModel();

    // A type without offers has no key here, so a lookup can miss; GenericOffersOfType returns an
    // empty list instead.
    const OrderedDictionary<IapType, Models>& OffersByType() const override { return _offersByType; }
    const OrderedDictionary<int, IIapPackageModel*>& ProgressionOffersById() const override {
        return _progressionOffersById;
    }
    const Models& AllIaps() const override { return _allIaps; }
    const OrderedDictionary<std::string, IIapPackageModel*>& IapsByStoreId() const override { return _iapsByStoreId; }
    const Offers& AllGenericOffers() const override { return _allGenericOffers; }
    const Offers& GenericOffersOfType(IapType type) const override;
    const OrderedDictionary<std::string, IGenericOfferModel*>& GenericOffersByStoreId() const override {
        return _genericOffersByStoreId;
    }
    // The key is the chest's position in the config, counted from 0.
    const OrderedDictionary<int, IEquipmentGachaModel*>& EquipmentGachaModelsById() const override {
        return _equipmentGachaModels;
    }
    const OrderedDictionary<int, IJewelGachaModel*>& JewelGachaPackagesById() const override {
        return _jewelGachaModels;
    }
    const OrderedDictionary<int, IHeroShardsGachaModel*>& HeroCardsGachaModelsById() const override {
        return _heroCardsGachaModels;
    }

    const Packages& CoinPackages() const override { return _coinPackages; }
    const Packages& OrbPackages() const override { return _orbPackages; }
    const Packages& ScrollsPackages() const override { return _scrollsPackages; }

private:
    // These initialisers run before the constructor's body, which already reads the catalogues and
    // calls the factories.
    const IIapCatalogue& _iapCatalogue = Inject();
    const IgpCatalogue& _igpCatalogue = Inject();
    IShopFactory& _factory = Inject();
    const GachaConfig& _gachaConfig = Inject();
    IEquipmentGachaModelFactory& _equipmentGachaFactory = Inject();
    IJewelGachaModelFactory& _jewelGachaFactory = Inject();
    IHeroShardsGachaModelFactory& _heroShardsGachaFactory = Inject();

    // Plain pointers to models that the factories return by reference; the shop never deletes
    // them.
    Packages _coinPackages;
    Packages _orbPackages;
    Packages _scrollsPackages;
    OrderedDictionary<int, IIapPackageModel*> _progressionOffersById;
    Models _allIaps;
    OrderedDictionary<IapType, Models> _offersByType;
    OrderedDictionary<std::string, IIapPackageModel*> _iapsByStoreId;
    // The subset of IAP entries whose creation also gave an offer: if four entries yield models
    // and two of those an offer, AllIaps has four and this list two.
    Offers _allGenericOffers;
    OrderedDictionary<IapType, Offers> _genericOffersByType;
    OrderedDictionary<std::string, IGenericOfferModel*> _genericOffersByStoreId;
    OrderedDictionary<int, IEquipmentGachaModel*> _equipmentGachaModels;
    OrderedDictionary<int, IJewelGachaModel*> _jewelGachaModels;
    OrderedDictionary<int, IHeroShardsGachaModel*> _heroCardsGachaModels;
};

} // namespace brackwold
