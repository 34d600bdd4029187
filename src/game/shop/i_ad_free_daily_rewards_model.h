#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"
#include "game/services/ads/ad_placement.h"

namespace brackwold {

/// Up to three rewards a local day, each for an ad (or for nothing while no-ads is on): coins and gems, in an
/// order that the remote settings choose, then a silver chest key once equipment is open.
class IADFreeDailyRewardsModel {
public:
    virtual ~IADFreeDailyRewardsModel() = default;

    /// Grants the day's next reward; refused and logged when none may be claimed now.
    virtual void GiveFreeReward() = 0;
    virtual const ReactiveProperty<bool>& CanCollect() const = 0;
    /// The main screen's bubble is worth offering: a claim is due, the player sees ads, and one is ready.
    virtual const ReactiveProperty<bool>& ShouldShow() const = 0;
    /// To the local midnight after the server's last time.
    virtual const ReactiveProperty<double>& SecondsToReset() const = 0;
    virtual AdPlacement Placement() const = 0;
    /// Three lists of one item each, once built: entry i pays the day's claim i + 1.
    virtual const ReactiveCollection<ItemList>& Payouts() const = 0;
    /// The claims made on the day of the last claim, from 0 to 3.
    virtual const ReactiveProperty<int>& DailyRewardsCollected() const = 0;
    virtual const ReactiveProperty<bool>& NoAdsEnabled() const = 0;
    /// Rebuilds the three lists from the present scaled payout.
    virtual void UpdatePayload() = 0;
};

} // namespace brackwold
