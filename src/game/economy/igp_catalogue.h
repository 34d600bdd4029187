#pragma once

#include "game/economy/item_dto.h"

#include <string>
#include <vector>

namespace brackwold {

/// A package that is sold for one of the game's own currencies.
struct IgpDefinitionData {
    /// The term of its title.
    std::string ProductName;
    ItemDto Payment;
    ItemList Payout;

    RECORD(IgpDefinitionData, ProductName, Payment, Payout);
};

/// What the shops sell for the game's own currencies, and the fixed reward lists. Packages go from small to large.
struct IgpCatalogue {
    using Packages = std::vector<IgpDefinitionData>;

    /// Coins that are paid for grow by this factor with every chapter.
    float CoinPackagesFactor = 1;
    Packages CoinShopPackages;
    Packages OrbShopPackages;
    Packages ScrollsShopPackages;
    Packages PotionPackages;

    Packages GuildCoinsShopPackages;
    Packages GuildOrbShopPackages;
    Packages GuildScrollsShopPackages;
    Packages GuildDustShopPackages;
    Packages GuildJewelPackages;
    Packages HeroesShopPackages;
    Packages PotionsGuildPackages;

    ItemList FreeRewardsPayout;
    ItemList CollectionUncoveringPayout;
    ItemList BountyPayout;
    ItemList CoinPouchReward;
    ItemList DailyMerchantAds;
    ItemList WeeklyMerchantAds;
    ItemList MonthlyMerchantAds;

    RECORD(IgpCatalogue, CoinPackagesFactor, CoinShopPackages, OrbShopPackages, ScrollsShopPackages, PotionPackages,
           GuildCoinsShopPackages, GuildOrbShopPackages, GuildScrollsShopPackages, GuildDustShopPackages,
           GuildJewelPackages, HeroesShopPackages, PotionsGuildPackages, FreeRewardsPayout, CollectionUncoveringPayout,
           BountyPayout, CoinPouchReward, DailyMerchantAds, WeeklyMerchantAds, MonthlyMerchantAds);
};

using IIgpCatalogue = IgpCatalogue;
/// The day's free rewards that ads pay: one item each of coins, gems and silver chest keys.
using IDailyFreeRewardsConfig = IgpCatalogue;

} // namespace brackwold
