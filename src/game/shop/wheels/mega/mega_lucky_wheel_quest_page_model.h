#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/shop/wheels/mega/i_mega_lucky_wheel_quest_page_model.h"

namespace brackwold {

class IQuestTypeModel;
class IQuestsPoolModel;
struct QuestRewardsMapping;

/// A view of the wheel's quest type, which the quest engine draws, tracks, resets and pays whether or not a wheel
/// event runs. It adds only the flag that tells the page to rebuild its rows for a new batch.
class MegaLuckyWheelQuestPageModel final : public IMegaLuckyWheelQuestPageModel, public IInitializable {
public:
    MegaLuckyWheelQuestPageModel();
    void Initialize() override;

    const std::vector<QuestPtr>& Quests() const override;
    const ReactiveProperty<double>& SecondsToReset() const override;
    const ReactiveProperty<bool>& ShouldRebuildQuests() const override { return _shouldRebuildQuests; }
    const ReactiveProperty<int>& ClaimableQuestsCount() const override { return _claimableQuestsCount; }
    void QuestsLoaded() override { _shouldRebuildQuests.Set(false); }

    const std::vector<QuestRewardsMapping>& Rewards() const;
    const ReactiveProperty<int>& QuestRewardsClaimed() const;
    const ReactiveProperty<int>& ClaimedQuestsCount() const;

private:
    IQuestsPoolModel& _pool = Inject();
    IDisposer& _disposer = Inject();
    IQuestTypeModel& _quests;
    TransientDisposer _batch{_disposer};
    ReactiveProperty<int> _claimableQuestsCount;
    ReactiveProperty<bool> _shouldRebuildQuests;
};

} // namespace brackwold
