#pragma once

#include "base/records/record.h"
#include "game/app/stats/stat_mod_type.h"
#include "game/powerups/stat_type.h"

namespace brackwold {

/// One fixed change of one stat. In tuning it is usually a row: `["WeaponDamage", "PercentAdd", 0.1]`.
struct StatEffectData {
    brackwold::StatType StatType{};
    StatModType OperationType{};
    float Value = 0;
    RECORD(StatEffectData, StatType, OperationType, Value);
};

/// A change that is nothing at level 0 and grows evenly.
struct StatEffectPerLevelData {
    brackwold::StatType StatType{};
    StatModType OperationType{};
    float IncreasePerLevel = 0;
    RECORD(StatEffectPerLevelData, StatType, OperationType, IncreasePerLevel);

    double GetValueAtLevel(int level) const { return IncreasePerLevel * static_cast<float>(level); }
};

/// A change that has its initial value at level 1 and grows evenly from there.
struct UpgradeableEffectData {
    brackwold::StatType StatType{};
    StatModType OperationType{};
    float InitialValue = 0;
    float IncreasePerLevel = 0;
    RECORD(UpgradeableEffectData, StatType, OperationType, InitialValue, IncreasePerLevel);

    float GetValueAtLevel(int level) const { return InitialValue + IncreasePerLevel * static_cast<float>(level - 1); }
};

/// Turns the current value of one of the player's stats into a modifier of another stat.
struct CompoundEffectData {
    StatType SourceStatType{};
    StatModType OperationType{};
    StatType TargetStatType{};
    bool DivideSourceBy100 = false;
    RECORD(CompoundEffectData, SourceStatType, OperationType, TargetStatType, DivideSourceBy100);
};

} // namespace brackwold
