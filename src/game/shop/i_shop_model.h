#pragma once

#include "base/collections/ordered_dictionary.h"
#include "game/shop/catalogue/iap_type.h"

#include <string>
#include <vector>

namespace brackwold {

class IEquipmentGachaModel;
class IGenericOfferModel;
class IHeroShardsGachaModel;
class IIapPackageModel;
class IIgpModel;
class IJewelGachaModel;

/// Every real-money offer of the shop, one model for each catalogue entry that this platform's store sells. The
/// registries are filled once; the models carry all that changes. The chests are here too, each filed under the index
/// of its tuning in its list.
class IShopModel {
public:
    using Models = std::vector<IIapPackageModel*>;
    using Offers = std::vector<IGenericOfferModel*>;

    virtual ~IShopModel() = default;

    /// Each list in catalogue order. A kind without models has no key.
    virtual const OrderedDictionary<IapType, Models>& OffersByType() const = 0;
    virtual const OrderedDictionary<int, IIapPackageModel*>& ProgressionOffersById() const = 0;
    /// In catalogue order.
    virtual const Models& AllIaps() const = 0;
    virtual const OrderedDictionary<std::string, IIapPackageModel*>& IapsByStoreId() const = 0;

    /// The same models as offers with a countdown and a bubble's mark, which every model is but the battle pass's:
    /// all of them in catalogue order, those of one kind (none for a kind without models), and by store id.
    virtual const Offers& AllGenericOffers() const = 0;
    virtual const Offers& GenericOffersOfType(IapType type) const = 0;
    virtual const OrderedDictionary<std::string, IGenericOfferModel*>& GenericOffersByStoreId() const = 0;

    virtual const OrderedDictionary<int, IEquipmentGachaModel*>& EquipmentGachaModelsById() const = 0;
    virtual const OrderedDictionary<int, IJewelGachaModel*>& JewelGachaPackagesById() const = 0;
    virtual const OrderedDictionary<int, IHeroShardsGachaModel*>& HeroCardsGachaModelsById() const = 0;
};

/// The shop's packages for the game's own currencies, in catalogue order.
class IIgpShopModel {
public:
    using Packages = std::vector<IIgpModel*>;

    virtual ~IIgpShopModel() = default;

    virtual const Packages& CoinPackages() const = 0;
    virtual const Packages& OrbPackages() const = 0;
    virtual const Packages& ScrollsPackages() const = 0;
};

} // namespace brackwold
