#pragma once

#include "base/reactive/reactive_property.h"

#include <cstdint>

namespace brackwold {

/// How far this season's points fill the tiers.
struct BattlePassProgress {
    /// Of the tier in progress, from 0 to 1.
    float Fraction = 0;
    /// The points that the tier asks, and those already earned in it.
    std::int64_t Needed = 0;
    std::int64_t Earned = 0;

    bool operator==(const BattlePassProgress&) const = default;
};

/// The season's tiers as its points reach them. The tier and progress follow the points as shown, which lag while
/// rewards fly to their counter; the accumulated points are the real amount.
class IBattlePassRewardsModel {
public:
    virtual ~IBattlePassRewardsModel() = default;

    virtual const ReactiveProperty<std::int64_t>& AccumulatedBattlePoints() const = 0;
    /// Every lower tier is reached; one past the last tier once all are.
    virtual const ReactiveProperty<int>& CurrentTier() const = 0;
    /// Of the tier in progress; once every tier is reached, the top tier's, full.
    virtual const ReactiveProperty<BattlePassProgress>& CurrentProgress() const = 0;
    /// The season's authored tiers.
    virtual int LastTier() const = 0;
    /// The first authored tier with a reward to claim, or the tier in progress.
    virtual int FirstUnclaimedTierOrCurrent() const = 0;
    /// Tier 0 asks nothing.
    virtual int GetAccumulatedBattlePointsRequiredForTier(int tier) const = 0;
    virtual const ReactiveProperty<int>& HeroShardRewardItemId() const = 0;
    virtual void SetHeroShardRewardItemId(int heroShardId) = 0;
};

} // namespace brackwold
