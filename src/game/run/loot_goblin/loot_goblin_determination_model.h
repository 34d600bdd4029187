#pragma once

#include "base/inject/container.h"
#include "game/run/game_mode.h"
#include "game/run/loot_goblin/global_enemies_savegame.h"

namespace brackwold {

class IDailyServerLocalTimeResetStrategy;
class IGameEventsModel;
class IProgressPersistence;
class IRandom;
class IServerTimeProvider;
struct FeatureUnlockConfig;
struct LootGoblinConfig;

/// Decides at the start of each run whether it gets a loot goblin. The chance falls with every goblin of the day.
class LootGoblinDeterminationModel final : public IInitializable {
public:
    void Initialize() override;

    bool IsNeedToSpawnLootGoblin() const { return _savegame.LootGoblin.IsNeedToSpawnLootGoblin; }
    /// Whether a run of this mode brings the pending goblin. A try-out run publishes no run start, so the flag that it
    /// finds belongs to another run: it neither spawns that goblin nor clears it.
    bool IsNeedToSpawnLootGoblinIn(GameMode mode) const;
    void DisableIsNeedToSpawn() { _savegame.LootGoblin.IsNeedToSpawnLootGoblin = false; }

private:
    bool CanSpawnIn(GameMode mode) const;
    void CalculateIsNeedToSpawn(GameMode mode);
    void ResetSpawnedToday();
    DateOnly Today() const;

    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    IDailyServerLocalTimeResetStrategy& _dailyReset = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IProgressPersistence& _progress = Inject();
    IRandom& _random = Inject();
    const LootGoblinConfig& _config = Inject();
    const FeatureUnlockConfig& _unlocks = Inject();
    GlobalEnemiesSavegame& _savegame = Inject();
};

} // namespace brackwold
