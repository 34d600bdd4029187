/*
 * Declares the quest model, whose getters hand out state derived from a savegame record, while
 * AddToProgress and Claim are the two ways to change it.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/meta/quests/i_quest_model.h"

namespace brackwold {

class ILevelStateModel;
class ISceneManagementService;
class ITransactionProcessor;
class ItemCatalog;
class QuestGoalEvents;
struct PowerUpsConfig;
struct QuestSavegame;

/// Counts towards one goal, in a record that has to last as long as the batch.
class QuestModel final : public IQuestModel {
public:
    // Data and record are kept by reference, so both must stay in place while the batch runs;
    // moving the record, as a growing vector would, breaks the model.
    QuestModel(brackwold::QuestType type, const QuestData& data, QuestSavegame& record, IDisposer& batch);

    const QuestData& Data() const override { return _data; }
    brackwold::QuestType QuestType() const override { return _type; }
    int Target() const override { return _target; }
    int RandomSeed() const override { return _seed; }
    const ReactiveProperty<int>& Progress() const override { return _progress; }
    const ReactiveProperty<bool>& IsCompleted() const override { return _isCompleted; }
    const ReactiveProperty<bool>& IsClaimed() const override { return _isClaimed; }
    const ReactiveProperty<bool>& IsClaimable() const override { return _isClaimable; }
    void AddToProgress(float amount) override;
    void Claim() override;

private:
    int ComputeTarget() const;
    // Has to be called after a change to the record, or observers keep the old values.
    void Publish();

    const QuestConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    const PowerUpsConfig& _powerUps = Inject();
    ILevelStateModel& _level = Inject();
    ISceneManagementService& _scenes = Inject();
    ITransactionProcessor& _transactions = Inject();
    QuestGoalEvents& _goalEvents = Inject();

    brackwold::QuestType _type;
    const QuestData& _data;
    QuestSavegame& _record;
    int _seed;
    // Declared after the injected configs, the type, the data, the record and the seed, since
    // ComputeTarget reads them and members are initialised in this order.
    int _target;
    /// Cleared on completion, and ended with the batch.
    TransientDisposer _progressDisposer;
    ReactiveProperty<int> _progress;
    ReactiveProperty<bool> _isCompleted;
    ReactiveProperty<bool> _isClaimed;
    ReactiveProperty<bool> _isClaimable;
};

} // namespace brackwold
