#pragma once

#include "game/economy/item_dto.h"
#include "game/run/level/level_config.h"

#include <cstdint>
#include <memory>

namespace brackwold {

/// Factors on the strength of enemies.
struct EnemyStatMultiplierData {
    float Health = 1;
    float Damage = 1;
    float Speed = 1;
    RECORD(EnemyStatMultiplierData, Health, Damage, Speed);

    EnemyStatMultiplierData operator*(const EnemyStatMultiplierData& other) const {
        return {Health * other.Health, Damage * other.Damage, Speed * other.Speed};
    }
};

/// One playable level of any mode: its waves, its rewards and the strength of its enemies. Copies share the waves.
struct ChapterData {
    bool IsHard = false;
    std::shared_ptr<brackwold::LevelConfig> LevelConfig;
    /// What each coin that is picked up is worth.
    int CoinAmountInBonusWave = 1;
    /// Currencies and random scrolls only.
    ItemList RewardsPerWave;
    ItemList OneTimeRewards;
    float EnemyHealthFactor = 1;
    float EnemyDamageFactor = 1;
    float EnemyMovementSpeedFactor = 1;
    RECORD(ChapterData, IsHard, LevelConfig, CoinAmountInBonusWave, RewardsPerWave, OneTimeRewards, EnemyHealthFactor,
           EnemyDamageFactor, EnemyMovementSpeedFactor);

    EnemyStatMultiplierData EnemyFactors() const {
        return {EnemyHealthFactor, EnemyDamageFactor, EnemyMovementSpeedFactor};
    }

    /// Seconds, without the bonus wave.
    float TotalDuration() const;

    /// The amount of an item that each wave pays. Without an entry the first gives 1 and the second 0.
    std::int64_t GetMultiplierItemId(int itemId) const;
    std::int64_t GetDirectAmountId(int itemId) const;
};

} // namespace brackwold
