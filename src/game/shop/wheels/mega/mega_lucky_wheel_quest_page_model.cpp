/*
 * Passes the state of the wheel's quest type through to the quest page and raises a flag when the
 * rows must be rebuilt, which the page lowers through QuestsLoaded(). The quests stay in the quest
 * type model; only the flag and a mirror of the claimable count are kept here.
 */
#include "game/shop/wheels/mega/mega_lucky_wheel_quest_page_model.h"

#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/i_quests_pool_model.h"

namespace brackwold {

// _pool is declared before _quests, so it is already injected when this initialiser uses it.
MegaLuckyWheelQuestPageModel::MegaLuckyWheelQuestPageModel() : _quests(_pool.QuestsOf(QuestType::MegaLuckyWheel)) {
    _quests.ClaimableQuestCount().Subscribe([this](int count) { _claimableQuestsCount.Set(count); }).AddTo(_disposer);
}

void MegaLuckyWheelQuestPageModel::Initialize() {
    // Ends the subscription of an earlier call, so a repeated Initialize() leaves one handler and
    // not two.
    _batch.Clear();
    // A reset replaces the whole batch; the rows of the old one must go, even while the page is shown.
    _quests.OnBatchChanged().Subscribe([this] { _shouldRebuildQuests.Set(true); }).AddTo(_batch);
    _shouldRebuildQuests.Set(true);
}

const std::vector<QuestPtr>& MegaLuckyWheelQuestPageModel::Quests() const {
    return _quests.Quests();
}

const ReactiveProperty<double>& MegaLuckyWheelQuestPageModel::SecondsToReset() const {
    return _quests.SecondsLeftToReset();
}

const std::vector<QuestRewardsMapping>& MegaLuckyWheelQuestPageModel::Rewards() const {
    return _quests.TierRewards();
}

const ReactiveProperty<int>& MegaLuckyWheelQuestPageModel::QuestRewardsClaimed() const {
    return _quests.RewardsClaimed();
}

const ReactiveProperty<int>& MegaLuckyWheelQuestPageModel::ClaimedQuestsCount() const {
    return _quests.ClaimedQuestsCount();
}

} // namespace brackwold
