#pragma once

#include "base/reactive/reactive_collection.h"
#include "base/reactive/reactive_property.h"
#include "game/run/game_mode.h"
#include "game/shop/new_years_boost/new_years_boost_state.h"

#include <string>

namespace brackwold {

struct NewYearsBoostRewardData;

/// A time-boxed offer: bought once in its window, it pays one reward for each chapter beaten from where the player
/// stood when the window opened, in the mode chosen then.
class INewYearsBoostModel {
public:
    virtual ~INewYearsBoostModel() = default;

    virtual const ReactiveProperty<NewYearsBoostState>& State() const = 0;
    virtual const ReactiveProperty<bool>& IsPurchased() const = 0;
    virtual const ReactiveCollection<int>& NewYearsChapterRewardsClaimed() const = 0;
    /// The catalogue offer's unlock conditions hold.
    virtual const ReactiveProperty<bool>& IsInChapterRange() const = 0;
    virtual const ReactiveProperty<int>& ChapterOffsetStart() const = 0;
    /// A reward of the chosen mode's track is reached and not claimed.
    virtual const ReactiveProperty<bool>& HasUnclaimedRewards() const = 0;
    /// Bought with a reward to claim, or a bubble never tapped.
    virtual const ReactiveProperty<bool>& HasNotification() const = 0;
    virtual const ReactiveProperty<std::string>& PriceString() const = 0;
    /// Before the window, until it opens; in it, until it ends; after it, 0.
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    virtual const std::string& StoreId() const = 0;
    virtual bool HasRewardBeenClaimed(const NewYearsBoostRewardData& reward) const = 0;
    /// The chapter of the reward was beaten in the chosen mode, and its reward not claimed.
    virtual bool IsRewardUnclaimedAndWithinChapterOffset(const NewYearsBoostRewardData& reward) const = 0;
    /// The claim that the next claim's transaction records.
    virtual void SetCurrentRewardClaimChapter(int chapter) = 0;
    /// Bought and claimable: pays the reward, with the claim recorded as the transaction's consequence, so that its
    /// listeners see the step claimed. Anything else does nothing.
    virtual void Claim(const NewYearsBoostRewardData& reward) = 0;
    virtual void VisitBubbleNotification() = 0;
    /// Normal while the boost follows normal mode, else hard.
    virtual GameMode DetermineGameMode() const = 0;
    /// The highest unlocked chapter of the mode that the boost follows.
    virtual int HighestUnlockedChapter() const = 0;
};

} // namespace brackwold
