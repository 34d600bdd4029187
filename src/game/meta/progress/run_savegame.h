#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/economy/item_dto.h"
#include "game/run/game_mode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brackwold {

struct RunWeaponSavegame {
    int Level = 0;
    float TimeActive = 0;
    float TotalDirectDamage = 0;
    float TotalSecondaryDamage = 0;
    int TotalKills = 0;
    RECORD(RunWeaponSavegame, Level, TimeActive, TotalDirectDamage, TotalSecondaryDamage, TotalKills);
};

struct AdventureRunSavegame {
    std::string AdventureId;
    int TileRow = 0;
    int TileIndex = 0;
    RECORD(AdventureRunSavegame, AdventureId, TileRow, TileIndex);
};

struct ArenaRunSavegame {
    std::string ArenaId;
    RECORD(ArenaRunSavegame, ArenaId);
};

/// A run that can be resumed. Its maps are keyed by the numbers of WeaponId, TomeId, waves and CurrencyType.
struct RunSavegame {
    brackwold::GameMode GameMode{};
    /// A share of full health.
    float PlayerHealth = 0;
    float WaveTime = 0;
    float RunTime = 0;
    int PlayerLevel = 0;
    int PlayerXp = 0;
    int CurrentChapter = 0;
    /// The index of the wave to play next.
    int HighestWave = 0;
    int RevivedCount = 0;
    int FreeRevivesUsed = 0;
    double TotalDamageDone = 0;
    int TotalKillsDone = 0;
    int PowerUpSelectionsGenerated = 0;
    OrderedDictionary<int, RunWeaponSavegame> Weapons;
    OrderedDictionary<int, int> TomeToLevel;
    OrderedDictionary<int, std::int64_t> CoinRewardsPerWave;
    OrderedDictionary<int, std::int64_t> TotalRewardsReceived;
    /// What the wave in play has paid into the holdings since this snapshot: a run continued from it plays that
    /// stretch again, and is paid for it again.
    OrderedDictionary<int, std::int64_t> PaidSinceSnapshot;
    /// What the run has spent from the holdings since this snapshot, as the potions drunk: a run continued from it
    /// plays that stretch again without their effect, and has them back.
    OrderedDictionary<int, std::int64_t> SpentSinceSnapshot;
    std::optional<ItemList> Payment;
    AdventureRunSavegame Adventure;
    ArenaRunSavegame Arena;
    RECORD(RunSavegame, GameMode, PlayerHealth, WaveTime, RunTime, PlayerLevel, PlayerXp, CurrentChapter, HighestWave,
           RevivedCount, FreeRevivesUsed, TotalDamageDone, TotalKillsDone, PowerUpSelectionsGenerated, Weapons,
           TomeToLevel, CoinRewardsPerWave, TotalRewardsReceived, PaidSinceSnapshot, SpentSinceSnapshot, Payment,
           Adventure, Arena);
};

} // namespace brackwold
