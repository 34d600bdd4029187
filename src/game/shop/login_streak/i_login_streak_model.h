#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"
#include "game/shop/login_streak/login_streak_item_state.h"

namespace brackwold {

/// The run of days on which the player has come back. Once a local day the next day can be claimed; each counted
/// day, claimed or bought, adds a percent to the coin bonus, and every thirtieth pays the cycle reward once. A day
/// that passes unclaimed breaks the streak, and the bonus stops until it is restored or restarted.
class ILoginStreakModel {
public:
    virtual ~ILoginStreakModel() = default;

    virtual const ReactiveProperty<bool>& CanClaim() const = 0;
    virtual const ReactiveProperty<int>& LastClaimedDayNumber() const = 0;
    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    /// A fraction: 0.01 for each counted day, up to the configured limit.
    virtual const ReactiveProperty<double>& CurrentCoinBonus() const = 0;
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    /// In gems.
    virtual const ReactiveProperty<int>& PriceToPurchaseDay() const = 0;
    /// Claimed and bought days together.
    virtual const ReactiveProperty<int>& CurrentStreakDays() const = 0;
    /// The streak day that today is.
    virtual const ReactiveProperty<int>& CurrentDay() const = 0;
    virtual bool CanResetForFree() const = 0;
    /// Returns what was granted, which is nothing on most days. Throws when CanClaim is false.
    virtual ItemList Claim() = 0;
    virtual void RestartStreak() = 0;
    /// Mends a broken streak with a free restore, or else with gems. Today then counts as claimed.
    virtual void RestoreStreak() = 0;
    virtual bool GetHasEnoughGemsToRestoreStreak() const = 0;
    virtual int GetRestorePriceInGems() const = 0;
    /// Returns what was granted. Throws when no day is for sale.
    virtual ItemList BuyDay() = 0;
    virtual bool GetHasEnoughGemsToPurchaseDay() const = 0;
    /// Of a day from 1.
    virtual LoginStreakItemState GetLoginStreakItemState(int day) const = 0;
};

/// For the cheat menu of debug builds.
class ICheatLoginStreakModel {
public:
    virtual ~ICheatLoginStreakModel() = default;

    /// Counts that many more days claimed; today becomes the next, claimable one.
    virtual void CheatDays(int days) = 0;
    virtual void Miss() = 0;
};

} // namespace brackwold
