/*
 * Declares the model of one quest set: its live quests, its reward tiers and the counts that open
 * them. It works on a part of the savegame that it does not own, and stays idle until Start.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "base/reactive/subject.h"
#include "game/meta/quests/i_quest_type_model.h"
#include "game/meta/quests/quest_savegame.h"

namespace brackwold {

class Container;
class IClock;
class ICurrenciesPersistence;
class IGameEventsModel;
class IPanelManagementService;
class IQuestTrackerModel;
class IResetStrategy;
class IScalableRewardsCalculator;
class IServerTimeProvider;
class ITransactionProcessor;
class QuestChooserModel;

/// Resumes the stored batch, and replaces it at each reset, paying whatever the player had earned and left.
class QuestTypeModel final : public IQuestTypeModel {
public:
    // Draws nothing and subscribes to nothing, so the set has no quests before Start. The savegame
    // and strategy are kept by reference and must outlive the model.
    QuestTypeModel(QuestType type, QuestsTypeSavegame& savegame, const IResetStrategy& resetStrategy);

    // To be called once, as a further call would add another pair of reset subscriptions.
    void Start();

    const std::vector<QuestPtr>& Quests() const override { return _quests; }
    Observable<Unit> OnBatchChanged() const override { return _batchChanged; }
    const ReactiveProperty<double>& SecondsLeftToReset() const override;
    const ReactiveProperty<int>& ClaimableQuestCount() const override { return _claimableQuestCount; }
    const ReactiveProperty<int>& ClaimedQuestsCount() const override { return _claimedQuestsCount; }
    const std::vector<QuestRewardsMapping>& TierRewards() const override { return _tierRewards; }
    const ReactiveProperty<int>& RewardsClaimed() const override { return _rewardsClaimed; }
    bool CanCollectReward() const override;
    ItemDto CollectReward() override;
    /// Collects what the batch still owes and draws a new one, dated today.
    void Reset();

private:
    void ResetIfDue();
    void CollectSilently();
    // Expects the cycle disposer to be empty, or the former models would go on counting.
    void InitializeQuests();
    void Recount();

    QuestType _type;
    QuestsTypeSavegame& _savegame;
    const IResetStrategy& _resetStrategy;

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    // Cleared at each reset, while the one above keeps the subscriptions that trigger resets.
    ITransientDisposer& _cycleDisposer = Inject();
    const QuestConfig& _config = Inject();
    IClock& _clock = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IGameEventsModel& _events = Inject();
    IPanelManagementService& _panels = Inject();
    IQuestTrackerModel& _tracker = Inject();
    IScalableRewardsCalculator& _scalableRewards = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ITransactionProcessor& _transactions = Inject();
    QuestChooserModel& _chooser = Inject();

    std::vector<QuestPtr> _quests;
    // A copy of the config's tiers, whose payouts are scaled in place.
    std::vector<QuestRewardsMapping> _tierRewards;
    // Built on the savegame's own field, so it needs _savegame to be declared earlier.
    ReactivePropertyWrapper<int> _rewardsClaimed{_savegame.RewardsClaimed};
    ReactiveProperty<int> _claimableQuestCount;
    ReactiveProperty<int> _claimedQuestsCount;
    Subject<Unit> _batchChanged;
};

} // namespace brackwold
