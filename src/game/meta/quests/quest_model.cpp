/*
 * Turns a stored record into a live quest. The constructor works out the target, publishes the
 * record's state and, unless the quest is already complete, listens for goal events. Their amounts
 * go through AddToProgress into the record, and Publish then derives the values that others
 * observe. Claim pays for a completed quest and marks the record.
 */
#include "game/meta/quests/quest_model.h"

#include "game/app/scenes/i_scene_management_service.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/quests/quest_goal_events.h"
#include "game/meta/quests/quest_savegame.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/game_mode_rules.h"
#include "game/run/level/i_level_state_model.h"

namespace brackwold {

QuestModel::QuestModel(brackwold::QuestType type, const QuestData& data, QuestSavegame& record, IDisposer& batch)
    : _type(type),
      _data(data),
      _record(record),
      _seed(record.RandomSeed),
      _target(ComputeTarget()),
      _progressDisposer(batch) {
    Publish();
    if (!_isCompleted.Value())
        _goalEvents.Watch(*this).Subscribe([this](float amount) { AddToProgress(amount); }).AddTo(_progressDisposer);
}

int QuestModel::ComputeTarget() const {
    const int chapter = _record.CurrentChapter;
    switch (_data.GoalType) {
    case QuestGoalType::DefeatXEnemies:
        return _config.DefeatEnemies.At(chapter, _config.Set(_type).DefeatEnemiesFactor);
    case QuestGoalType::DefeatXEnemiesWithHeroY: return _config.DefeatEnemiesWithHero.At(chapter);
    case QuestGoalType::DefeatXEnemiesWithWeaponX: {
        const WeaponData* weapon = _powerUps.FindWeaponConfig(static_cast<WeaponId>(_seed));
        const auto kills = static_cast<float>(_config.DefeatEnemiesWithWeapon.At(chapter));
        // The product is cut down to a whole number, so 37.5 kills become 37. An unknown weapon
        // leaves the count unscaled.
        return static_cast<int>(kills * (weapon ? weapon->QuestKillMultiplier : 1));
    }
    default: return HasBinaryProgress(_data.GoalType) ? 1 : _data.Target;
    }
}

void QuestModel::AddToProgress(float amount) {
    const bool isPlayground =
        _scenes.CurrentSceneIndex().Value() == SceneIndex::Gameplay && IsPlayground(_level.GameMode());
    // After the batch ends the record may be gone, so a model still held elsewhere must not write
    // to it.
    if (isPlayground || _isCompleted.Value() || _progressDisposer.IsDisposed())
        return;
    // The sum stops at the target: 8 of 10 plus 5 is stored as 10, not 13. A binary goal ignores
    // the amount.
    _record.Progress =
        HasBinaryProgress(_data.GoalType) ? 1 : std::min(static_cast<float>(_target), _record.Progress + amount);
    Publish();
    if (_isCompleted.Value())
        _progressDisposer.Clear();
}

void QuestModel::Claim() {
    if (!_isClaimable.Value() || _progressDisposer.IsDisposed())
        return;
    _record.IsClaimed = true;
    const ItemDto payout = _catalog.Currency(_config.Set(_type).ClaimRewardCurrency, _data.ClaimRewardAmount);
    _transactions.Process(TransactionData::QuestClaimReward(payout, _type));
    Publish();
}

// The order matters, as later values are derived from earlier ones. A claimed quest stays complete
// even if its target has since grown.
void QuestModel::Publish() {
    // Fractions stay in the record: 9.6 of 10 shows as 9 and is not complete.
    _progress.Set(static_cast<int>(_record.Progress));
    _isCompleted.Set(_record.IsClaimed || _progress.Value() >= _target);
    _isClaimed.Set(_record.IsClaimed);
    _isClaimable.Set(_isCompleted.Value() && !_isClaimed.Value());
}

} // namespace brackwold
