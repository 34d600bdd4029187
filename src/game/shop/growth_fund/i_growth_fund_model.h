#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"

#include <string>

namespace brackwold {

struct GrowthFundRewardData;

/// A permanent offer: bought once, it pays one reward for each listed normal chapter reached.
class IGrowthFundModel {
public:
    virtual ~IGrowthFundModel() = default;

    virtual const ReactiveProperty<bool>& IsPurchased() const = 0;
    virtual const ReactiveCollection<int>& GrowthFundChapterRewardsClaimed() const = 0;
    /// The catalogue offer's unlock conditions hold.
    virtual const ReactiveProperty<bool>& IsInChapterRange() const = 0;
    virtual const ReactiveProperty<bool>& HasUnclaimedRewards() const = 0;
    /// Bought with a reward to claim, or a bubble never tapped.
    virtual const ReactiveProperty<bool>& HasNotification() const = 0;
    virtual const ReactiveProperty<std::string>& PriceString() const = 0;
    virtual const std::string& StoreId() const = 0;
    virtual bool HasRewardBeenClaimed(const GrowthFundRewardData& reward) const = 0;
    /// Whether the chapter of the reward is reached and its reward not claimed.
    virtual bool CanClaim(const GrowthFundRewardData& reward) const = 0;
    /// The claim that the next claim's transaction records.
    virtual void SetCurrentRewardClaimChapter(int chapter) = 0;
    /// Bought and claimable: pays the reward, with the claim recorded as the transaction's consequence, so that its
    /// listeners see the step claimed. Anything else does nothing.
    virtual void Claim(const GrowthFundRewardData& reward) = 0;
    virtual void VisitBubbleNotification() = 0;
    /// The highest unlocked normal chapter, which the track is measured by.
    virtual int HighestUnlockedChapter() const = 0;
};

} // namespace brackwold
