#pragma once

namespace brackwold {

class IapDefinitionData;
class IIapPackageModel;
class IIgpModel;
struct IgpDefinitionData;
enum class ShopType;

/// Makes the shop's models, each ready to use: its dependencies filled and set up. The scope owns them.
class IShopFactory {
public:
    virtual ~IShopFactory() = default;

    /// The model's class follows the entry's kind. Throws std::out_of_range for a kind that has none.
    virtual IIapPackageModel& CreateIapPackage(const IapDefinitionData& definition) = 0;
    virtual IIgpModel& CreateCoinIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
    virtual IIgpModel& CreateOrbIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
    virtual IIgpModel& CreateScrollsIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
    virtual IIgpModel& CreateDustIgpPackage(const IgpDefinitionData& definition, ShopType shop) = 0;
};

} // namespace brackwold
