#pragma once

namespace brackwold {

class IADFreeDailyRewardsModel;
class IDisposer;
class INoAdsModel;
class ItemCatalog;
class ShopSimpleIapPackageView;

/// Writes on the no-ads tile what a day of ads is worth without them, and the trial's countdown while it runs.
class NoAdsPackageDescriptionSetter {
public:
    /// The energy of a day's ad refills, which the tile promises beside the free rewards.
    static constexpr int AdRefillEnergyOfADay = 40;

    /// Throws when the tile has no description view.
    static void Setup(ShopSimpleIapPackageView& view, const IADFreeDailyRewardsModel& dailyRewards,
                      const INoAdsModel& noAds, const ItemCatalog& catalog, IDisposer& disposer);
};

} // namespace brackwold
