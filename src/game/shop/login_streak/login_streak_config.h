#pragma once

#include "game/economy/item_dto.h"

#include <vector>

namespace brackwold {

/// The tuning of the login streak and of the early login streak.
struct LoginStreakConfig {
    /// The streak pays its cycle reward every time the count reaches a multiple of this.
    static constexpr int OneCycleDays = 30;

    /// One a day, in order, for a new player.
    ItemList EarlyLoginStreakRewards;
    /// Days after the savegame's creation on which early rewards can still be claimed.
    int EarlyLoginStreakWindow = 0;
    /// What a free restore takes: an amount of the LoginStreakRestore currency.
    ItemDto FreeRestorePayment;
    /// Gems for each claimed day in the price of a restore.
    int RestoreGemPrice = 0;
    int RestoreGemPriceCap = 500;
    /// The count at which the coin bonus stops growing. It also bounds the days for sale and the restore price.
    int MaxCoinBonusStreakDays = 0;
    ItemList OneCycleReward;
    /// The price of the first, second, ... day bought on one day. There is at least one.
    std::vector<int> GemPricesToBuyStreak;

    RECORD(LoginStreakConfig, EarlyLoginStreakRewards, EarlyLoginStreakWindow, Required(FreeRestorePayment),
           RestoreGemPrice, RestoreGemPriceCap, MaxCoinBonusStreakDays, Required(OneCycleReward),
           Required(GemPricesToBuyStreak));
};

using ILoginStreakConfig = LoginStreakConfig;

} // namespace brackwold
