#pragma once

#include "base/records/record.h"
#include "game/app/stats/stat_mod_type.h"
#include "game/powerups/stat_type.h"
#include "game/run/player/hero_faction_type.h"

#include <vector>

namespace brackwold {

NAMED_ENUM(StatModifierTargetType, DefaultAll, HeroFaction);
NAMED_ENUM(LevelDynamicHazardType, Meteor, SlowNet, Snowball, Thundercloud, DustDevil, RollingStone);
NAMED_ENUM(CustomModifierType, EnemyInstantKillImmunity);

/// Changes one stat of the hero for a whole run.
struct StatModifierSettings {
    /// Only says whether it is shown as a blessing or as a curse.
    bool IsPositive = false;
    StatModifierTargetType Target{};
    int TargetSubType = 0;
    brackwold::StatType StatType{};
    StatModType OperationType{};
    float Value = 0;
    RECORD(StatModifierSettings, IsPositive, Target, TargetSubType, StatType, OperationType, Value);

    /// A sub-type that names no faction stands for the first.
    HeroFactionType GetTargetHeroFaction() const;
    bool AppliesTo(HeroFactionType faction) const {
        return Target == StatModifierTargetType::DefaultAll || GetTargetHeroFaction() == faction;
    }
};

/// Switches a hazard on. It comes in volleys; times are seconds, and the counts include both bounds.
struct LevelDynamicHazardModifierSettings {
    LevelDynamicHazardType Type{};
    float SpawnCooldownMin = 5;
    float SpawnCooldownMax = 5;
    int SpawnCountMin = 0;
    int SpawnCountMax = 3;
    float SpawnInterval = 0.3f;
    float HealthPercentDamage = 0.3f;
    float Speed = 4;
    float Duration = 10;
    RECORD(LevelDynamicHazardModifierSettings, Type, SpawnCooldownMin, SpawnCooldownMax, SpawnCountMin, SpawnCountMax,
           SpawnInterval, HealthPercentDamage, Speed, Duration);
};

struct CustomModifierSettings {
    CustomModifierType Type{};
    RECORD(CustomModifierSettings, Type);
};

/// The blessings and curses of a run. Hazards and custom modifiers are always curses.
struct SerializedModifierSettings {
    std::vector<StatModifierSettings> StatModifiers;
    std::vector<LevelDynamicHazardModifierSettings> DynamicHazardModifiers;
    std::vector<CustomModifierSettings> CustomModifiers;
    RECORD(SerializedModifierSettings, StatModifiers, DynamicHazardModifiers, CustomModifiers);

    bool IsEmpty() const { return StatModifiers.empty() && DynamicHazardModifiers.empty() && CustomModifiers.empty(); }
    bool Has(CustomModifierType type) const;

    /// The first entry of that type, or null.
    const LevelDynamicHazardModifierSettings* TryGetDynamicHazard(LevelDynamicHazardType type) const;
};

/// A shared run carries its modifiers in the same form as tuning does.
using LevelModifierDto = SerializedModifierSettings;
using StatModifierDto = StatModifierSettings;

} // namespace brackwold
