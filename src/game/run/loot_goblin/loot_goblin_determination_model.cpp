/*
 * Settles at each run start whether the run is owed a goblin, and keeps that answer and the day's
 * count in the savegame. Initialize also makes up for a daily reset that passed while the game was
 * not running.
 */
#include "game/run/loot_goblin/loot_goblin_determination_model.h"

#include "base/random/i_random.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/loot_goblin/loot_goblin_config.h"

namespace brackwold {

void LootGoblinDeterminationModel::Initialize() {
    _events.OnRunStarted().Subscribe([this](GameMode mode) { CalculateIsNeedToSpawn(mode); }).AddTo(_disposer);
    _dailyReset.OnReset().Subscribe([this] { ResetSpawnedToday(); }).AddTo(_disposer);
    if (_savegame.LootGoblin.LastResetDate != Today())
        ResetSpawnedToday();
}

bool LootGoblinDeterminationModel::IsNeedToSpawnLootGoblinIn(GameMode mode) const {
    return IsNeedToSpawnLootGoblin() && CanSpawnIn(mode);
}

bool LootGoblinDeterminationModel::CanSpawnIn(GameMode mode) const {
    return std::ranges::count(_config.GameModesWhereLootGoblinCanSpawn, mode) > 0;
}

void LootGoblinDeterminationModel::CalculateIsNeedToSpawn(GameMode mode) {
    LootGoblinSavegame& goblin = _savegame.LootGoblin;
    // Overwrites the flag of the run before. The random roll comes last, so it is made only if
    // chapter and mode allow a goblin.
    goblin.IsNeedToSpawnLootGoblin = _progress.Normal().CurrentChapter().Value() >= _unlocks.JewelsUnlockChapter &&
                                     CanSpawnIn(mode) &&
                                     _random.Proc(_config.GetSpawnChanceForSpawnNumber(goblin.SpawnCountToday));
    // Counted after the roll: with chances 0.5, 0.2 and 0, the day's first goblin has 0.5, the
    // second 0.2, and a third none.
    if (goblin.IsNeedToSpawnLootGoblin)
        ++goblin.SpawnCountToday;
}

// Leaves the pending flag alone, so a run under way keeps its goblin.
void LootGoblinDeterminationModel::ResetSpawnedToday() {
    _savegame.LootGoblin.SpawnCountToday = 0;
    _savegame.LootGoblin.LastResetDate = Today();
}

DateOnly LootGoblinDeterminationModel::Today() const {
    return GetDateOnly(_serverTime.LastReceivedTime().Value());
}

} // namespace brackwold
