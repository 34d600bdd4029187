/*
 * Runs one set of quests from draw to reset. Start builds models from the stored batch and
 * replaces the batch if it is over or holds a quest the config does not know. Claiming quests
 * reaches Recount through subscriptions, and the claimed count opens reward tiers that
 * CollectReward pays in order. A reset pays what is owed, ends the old models and only then
 * overwrites the records they refer to.
 */
#include "game/meta/quests/quest_type_model.h"

#include "base/collections/sequences.h"
#include "base/inject/container.h"
#include "base/time/i_clock.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/quests/i_quest_tracker_model.h"
#include "game/meta/quests/quest_chooser_model.h"
#include "game/meta/quests/quest_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/run/events/i_game_events_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class QuestsPanelView;

namespace {

TransactionSource ToTransactionSource(QuestType type) {
    switch (type) {
    case QuestType::Daily: return TransactionSource::DailyQuestReward;
    case QuestType::Weekly: return TransactionSource::WeeklyQuestReward;
    case QuestType::MegaLuckyWheel: return TransactionSource::MegaLuckyWheelQuestReward;
    }
    throw std::out_of_range("Unknown quest type");
}

} // namespace

QuestTypeModel::QuestTypeModel(QuestType type, QuestsTypeSavegame& savegame, const IResetStrategy& resetStrategy)
    : _type(type), _savegame(savegame), _resetStrategy(resetStrategy) {}

void QuestTypeModel::Start() {
    // Even a batch that is over is built first, as it may still owe rewards.
    InitializeQuests();
    // A record whose id the config lacks gets no model, so 5 records with 4 models means one was
    // retired, and the whole batch is replaced.
    const bool hasRetiredQuests = _quests.size() != _savegame.Quests.size();
    if (hasRetiredQuests || _resetStrategy.ShouldReset(_savegame.StartDate))
        Reset();

    _resetStrategy.OnReset().Subscribe([this] { ResetIfDue(); }).AddTo(_disposer);
    // A reset that falls due while the panel is open is made up for here, as the start date is
    // still the old one.
    ForPanel<QuestsPanelView>(_panels.OnClosed()).Subscribe([this] { ResetIfDue(); }).AddTo(_disposer);
}

const ReactiveProperty<double>& QuestTypeModel::SecondsLeftToReset() const {
    return _resetStrategy.SecondsToReset();
}

// RewardsClaimed is also the index of the next tier. With tiers at 2 and 4 quests and one tier
// paid, 3 claimed quests give false and 4 give true.
bool QuestTypeModel::CanCollectReward() const {
    return !AllRewardsClaimed() &&
           _claimedQuestsCount.Value() >= _tierRewards[_rewardsClaimed.Value()].QuestsToComplete;
}

// Does not check the claimed count, so ask CanCollectReward first; past the last tier, at()
// throws.
ItemDto QuestTypeModel::CollectReward() {
    const ItemDto payout = _tierRewards.at(_rewardsClaimed.Value()).Payout;
    _transactions.Process(TransactionData::Receive(payout, ToTransactionSource(_type)));
    _rewardsClaimed.Set(_rewardsClaimed.Value() + 1);
    if (AllRewardsClaimed())
        _events.QuestCompleted().OnNext(_type);
    return payout;
}

void QuestTypeModel::ResetIfDue() {
    // The list does not change under the player's finger.
    if (!_panels.IsOpen<QuestsPanelView>() && _resetStrategy.ShouldReset(_savegame.StartDate))
        Reset();
}

void QuestTypeModel::Reset() {
    // Has to come first, as the quests refuse a claim once the cycle disposer is cleared.
    CollectSilently();
    if (Contains(_quests, _tracker.QuestTracked()))
        _tracker.Clear();
    _cycleDisposer.Clear();

    _savegame.StartDate = GetDateOnly(_clock.ToLocal(_serverTime.LastReceivedTime().Value()));
    _savegame.Quests = _chooser.GenerateNewBatch(_type);
    // Zeroed before the tiers: the other way round, the old count could for a moment seem to earn
    // the first tier again.
    _claimedQuestsCount.Set(0);
    _rewardsClaimed.Set(0);
    InitializeQuests();
}

// A successful claim changes IsClaimable, which runs Recount, so the claimed count is up to date
// when the tiers are checked.
void QuestTypeModel::CollectSilently() {
    for (const QuestPtr& quest : _quests)
        quest->Claim();
    if (!CanCollectReward())
        return;
    while (CanCollectReward())
        CollectReward();
    _currencies.UpdateAllDelayed();
}

void QuestTypeModel::InitializeQuests() {
    const QuestSetConfig& set = _config.Set(_type);
    _tierRewards = set.Rewards;
    for (QuestRewardsMapping& tier : _tierRewards)
        tier.Payout = _scalableRewards.ReplaceDTOs(tier.Payout, ScalableMethod::GameRewards, true);

    _quests.clear();
    // By reference, as the models write progress into these records; the vector must not be
    // resized while the batch lasts.
    for (QuestSavegame& record : _savegame.Quests) {
        const QuestData* data = set.FindQuest(record.Id);
        if (!data)
            continue;
        const QuestPtr quest = _container.CreateShared<QuestModel>(_type, *data, record, _cycleDisposer);
        _quests.push_back(quest);
        quest->IsClaimable().Changes().Subscribe([this] { Recount(); }).AddTo(_cycleDisposer);
        quest->IsCompleted()
            .Changes()
            // Weakly, as the quest owns this subscription.
            .Subscribe([this, weak = std::weak_ptr(quest)] {
                if (const QuestPtr completed = weak.lock())
                    _tracker.DisplayCompleted(completed);
            })
            .AddTo(_cycleDisposer);
    }
    // Comes before the announcement, so that listeners read the new counts.
    Recount();
    _batchChanged.OnNext();
}

// Claimed quests are counted in the records, so one without a model still counts towards the
// tiers.
void QuestTypeModel::Recount() {
    const auto isClaimable = [](const QuestPtr& quest) { return quest->IsClaimable().Value(); };
    _claimableQuestCount.Set(static_cast<int>(std::ranges::count_if(_quests, isClaimable)));
    _claimedQuestsCount.Set(static_cast<int>(std::ranges::count_if(_savegame.Quests, &QuestSavegame::IsClaimed)));
}

} // namespace brackwold
