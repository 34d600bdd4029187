#pragma once

namespace brackwold {

class IapDefinitionData;
class IGenericOfferModel;
class IIapPackageModel;
class IHeroIgpPackageModel;
class IIgpModel;
class IJewelIgpPackageModel;
struct IgpDefinitionData;
enum class ShopType;

/// A catalogue entry's model, and the same model as an offer with a countdown: the battle pass's model is the only one
/// that is none.
struct CreatedIapPackage {
    IIapPackageModel& Package;
    /// Null for the battle pass.
    IGenericOfferModel* Offer = nullptr;
};

/// Makes the shop's models, each ready to use: its dependencies filled and set up. The scope owns them.
class IShopFactory {
public:
    virtual ~IShopFactory() = default;

    /// The model's class follows the entry's kind. Throws std::out_of_range for a kind that has none.
    virtual CreatedIapPackage CreateIapPackage(const IapDefinitionData& definition) = 0;
    virtual IIgpModel& CreateCoinIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
    virtual IIgpModel& CreateOrbIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
    virtual IIgpModel& CreateScrollsIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
    virtual IIgpModel& CreateDustIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
    virtual IHeroIgpPackageModel& CreateHeroIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
    /// Only the guild shop sells jewels: any other shop throws std::logic_error.
    virtual IJewelIgpPackageModel& CreateJewelIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
    /// The guild shop and the inventory sell potions: the regular shop throws std::logic_error.
    virtual IIgpModel& CreatePotionsIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
};

} // namespace brackwold
