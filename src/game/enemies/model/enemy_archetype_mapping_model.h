/*
 * Swaps enemy kinds by the area of the run, reading the injected configuration and the live level
 * and arena models. It stores no result, so each call follows the mode and stage of that moment.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/enemies/i_enemy_archetype_mapping_model.h"

namespace brackwold {

class IArenaFeatureModel;
class ILevelStateModel;
class ILogger;
struct AreaConfig;
struct EnemyArchetypeMappingConfig;

class EnemyArchetypeMappingModel final : public IEnemyArchetypeMappingModel {
public:
    EnemyNormalType GetVisualMapping(EnemyNormalType type) const override;
    EnemyNormalType Remap(EnemyNormalType type, AreaType area) const override;

private:
    EnemyNormalType GetRemappedEnemyArena(EnemyNormalType type) const;

    const EnemyArchetypeMappingConfig& _config = Inject();
    const AreaConfig& _areas = Inject();
    ILevelStateModel& _levelState = Inject();
    IArenaFeatureModel& _arena = Inject();
    ILogger& _logger = Inject();
};

} // namespace brackwold
