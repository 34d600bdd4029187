#pragma once

#include "base/reactive/reactive_property.h"
#include "base/time/date_time_offset.h"
#include "game/shop/battle_pass/battle_pass_id.h"

namespace brackwold {

/// The recurring track is that of the tiers after the authored ones.
enum class BattlePassTrack { Free, Premium, Recurring };

/// What the savegame holds of this month's battle pass. The points themselves are a currency.
class IBattlePassPersistence {
public:
    virtual ~IBattlePassPersistence() = default;

    virtual brackwold::BattlePassId BattlePassId() const = 0;
    virtual DateTimeOffset InProgressPassStartedDate() const = 0;
    /// Starts a season with no premium and nothing collected.
    virtual void Reset(brackwold::BattlePassId id, DateTimeOffset now) = 0;

    virtual const ReactiveProperty<bool>& IsPremiumActive() const = 0;
    virtual void EnableBattlePassPremium(bool enable) = 0;
    /// A late subscriber still hears of the last purchase.
    virtual Observable<Unit> OnBattlePassPremiumBought() const = 0;
    /// Set as a season starts, if the last one was premium.
    virtual ReactiveProperty<bool>& ShouldShowBuyAgainPopup() = 0;
    /// The shards that the pass last granted, or -1.
    virtual ReactiveProperty<int>& HeroShardRewardItemId() = 0;

    /// Throws for a negative amount.
    virtual void AddBattlePoints(int delta) = 0;
    virtual bool IsTierCollected(BattlePassTrack track, int tier) const = 0;
    virtual void SetTierCollected(BattlePassTrack track, int tier) = 0;
};

} // namespace brackwold
