#pragma once

#include "game/meta/chapters/area_config.h"

namespace brackwold {

/// An archetype stands for the kind at a place in an area's roster.
struct EnemyArchetypeSettings {
    EnemyRole Role{};
    /// From 0. An area with a shorter list gives its last.
    int Rank = 0;
    RECORD(EnemyArchetypeSettings, Role, Rank);
};

/// Lets the waves of an event be written once, and look at home in whichever area they are played.
struct EnemyArchetypeMappingConfig {
    OrderedDictionary<EnemyNormalType, EnemyArchetypeSettings> Archetypes;
    /// These are met in every area, and look the same in all.
    std::vector<EnemyNormalType> GlobalEnemies;
    RECORD(EnemyArchetypeMappingConfig, Archetypes, GlobalEnemies);

    /// The type itself if it is global or no archetype, or if the area has nobody in its role.
    EnemyNormalType GetRemappedEnemy(EnemyNormalType type, const AreaData& area) const;
    bool IsGlobalEnemy(EnemyNormalType type) const;
};

using IEnemyArchetypeMappingConfig = EnemyArchetypeMappingConfig;

} // namespace brackwold
