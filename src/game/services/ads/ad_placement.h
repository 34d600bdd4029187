#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

/// Where in the game an ad is played. Each family of features has a block of a hundred values.
NAMED_ENUM(AdPlacement, Revive, Heal, DoubleRewards, AdLivesRefill, LevelStartInterstitial, DailyFreeCoins,
           DailyFreeEquipmentChest, ReshuffleUpgrades, DailyFreeRewards, DailyMerchant, WeeklyMerchant, MonthlyMerchant,
           InGameAdHeal = 100, LootGoblinChest, Quest = 200, OfferRoad = 300, AdventureTrader = 400, AdventureShrine,
           AdventureGate, OfferList = 500, EndlessTreasureRoad = 600);

} // namespace brackwold
