#pragma once

#include "game/meta/quests/i_quest_model.h"

namespace brackwold {

/// The running batch of one set, and the tier rewards that claiming its quests unlocks. It is empty until the player
/// is past the tutorial's run.
class IQuestTypeModel {
public:
    virtual ~IQuestTypeModel() = default;

    virtual const std::vector<QuestPtr>& Quests() const = 0;
    /// Signals when Quests and TierRewards have been replaced.
    virtual Observable<Unit> OnBatchChanged() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeftToReset() const = 0;
    virtual const ReactiveProperty<int>& ClaimableQuestCount() const = 0;
    virtual const ReactiveProperty<int>& ClaimedQuestsCount() const = 0;

    /// With their payouts scaled to the player's progress.
    virtual const std::vector<QuestRewardsMapping>& TierRewards() const = 0;
    virtual const ReactiveProperty<int>& RewardsClaimed() const = 0;
    bool AllRewardsClaimed() const { return RewardsClaimed().Value() >= std::ssize(TierRewards()); }
    virtual bool CanCollectReward() const = 0;
    /// Pays the next tier, and leaves the showing of it to the caller. Ask CanCollectReward first.
    virtual ItemDto CollectReward() = 0;
};

} // namespace brackwold
