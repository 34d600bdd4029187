#pragma once

#include "base/math/vec2.h"
#include "base/records/record.h"
#include "game/economy/item_dto.h"
#include "game/enemies/enemy_normal_type.h"
#include "game/run/game_mode.h"
#include "game/run/level/enemy_drop_rate_settings.h"

#include <optional>
#include <vector>

namespace brackwold {

class IRandom;

NAMED_ENUM(LootGoblinRewardType, Item, Upgrade);

struct LootGoblinRewardDto {
    LootGoblinRewardType Type{};
    std::optional<ItemDto> Item;
    float Weight = 1;
    RECORD(LootGoblinRewardDto, Type, Item, Weight);
};

/// When the loot goblin comes, and what its chest may hold.
struct LootGoblinConfig {
    static constexpr EnemyNormalType LootGoblinEnemyNormalType = EnemyNormalType::LootGoblin;

    /// A run's chance, by the number of goblins that the day has had. The last entry only closes the list.
    std::vector<float> SpawnChances;
    std::vector<GameMode> GameModesWhereLootGoblinCanSpawn;
    /// It comes no sooner after a wave's start, and no later before its end, than so many seconds.
    float SpawnTimeWaveBeginOffset = 10;
    float SpawnTimeWaveEndOffset = 15;
    std::vector<LootGoblinRewardDto> Rewards;
    EnemyDropRateSettings LootGoblinDropRateSettings;
    int RewardWithAdMultiplier = 10;
    /// The shortest and the longest pause between two sprays of gold.
    Vec2 GoldDropVfxInterval{0.3f, 0.8f};
    RECORD(LootGoblinConfig, SpawnChances, GameModesWhereLootGoblinCanSpawn, SpawnTimeWaveBeginOffset,
           SpawnTimeWaveEndOffset, Rewards, LootGoblinDropRateSettings, RewardWithAdMultiplier, GoldDropVfxInterval);

    float GetSpawnChanceForSpawnNumber(int number) const {
        return number >= 0 && number + 1 < std::ssize(SpawnChances) ? SpawnChances[number] : 0;
    }
    /// Empty when there is no candidate.
    std::optional<LootGoblinRewardDto> GetRandomReward(bool includeUpgrade, IRandom& random) const;
};

using ILootGoblinConfig = LootGoblinConfig;

} // namespace brackwold
