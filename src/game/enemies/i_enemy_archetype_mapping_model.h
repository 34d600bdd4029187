#pragma once

#include "game/enemies/enemy_normal_type.h"
#include "game/meta/chapters/area_type.h"

namespace brackwold {

/// In some modes the kinds that waves name are shown as those of the run's area.
class IEnemyArchetypeMappingModel {
public:
    virtual ~IEnemyArchetypeMappingModel() = default;

    virtual EnemyNormalType GetVisualMapping(EnemyNormalType type) const = 0;
    virtual EnemyNormalType Remap(EnemyNormalType type, AreaType area) const = 0;
};

} // namespace brackwold
