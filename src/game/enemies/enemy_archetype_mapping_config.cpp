/*
 * Swaps an archetype for the kind that the area's roster holds under the same role, and hands back
 * the type unchanged when there is nothing to swap.
 */
#include "game/enemies/enemy_archetype_mapping_config.h"

#include <algorithm>

namespace brackwold {

EnemyNormalType EnemyArchetypeMappingConfig::GetRemappedEnemy(EnemyNormalType type, const AreaData& area) const {
    const EnemyArchetypeSettings* archetype = IsGlobalEnemy(type) ? nullptr : Archetypes.Find(type);
    const std::vector<EnemyNormalType>* kinds = archetype ? area.Roster.Find(archetype->Role) : nullptr;
    if (!kinds || kinds->empty())
        return type;
    // Rank 2 in a list of two kinds is cut to index 1.
    return kinds->at(std::min(archetype->Rank, static_cast<int>(kinds->size()) - 1));
}

bool EnemyArchetypeMappingConfig::IsGlobalEnemy(EnemyNormalType type) const {
    return std::ranges::count(GlobalEnemies, type) > 0;
}

} // namespace brackwold
