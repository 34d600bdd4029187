#pragma once

#include "base/records/record.h"
#include "base/time/date_only.h"

namespace brackwold {

struct LootGoblinSavegame {
    /// Goblins granted, whether or not the player got to meet them.
    int SpawnCountToday = 0;
    /// The current run is still owed its goblin.
    bool IsNeedToSpawnLootGoblin = false;
    DateOnly LastResetDate;
    RECORD(LootGoblinSavegame, SpawnCountToday, IsNeedToSpawnLootGoblin, LastResetDate);
};

struct GlobalEnemiesSavegame {
    static constexpr const char* SectionKey = "GlobalEnemies";
    LootGoblinSavegame LootGoblin;
    RECORD(GlobalEnemiesSavegame, LootGoblin);
};

} // namespace brackwold
