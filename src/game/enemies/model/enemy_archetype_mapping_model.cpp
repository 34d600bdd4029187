/*
 * Works out which enemy kind is shown in place of the one asked for. The run's game mode picks an
 * area, from the guild mission, the adventure or the current arena stage, and the lookup by area
 * gives that area's counterpart. Most other modes keep the kind unchanged.
 */
#include "game/enemies/model/enemy_archetype_mapping_model.h"

#include "game/app/logging/i_logger.h"
#include "game/enemies/enemy_archetype_mapping_config.h"
#include "game/modes/arena/arena_events_config.h"
#include "game/modes/arena/i_arena_model.h"
#include "game/run/level/i_level_state_model.h"

namespace brackwold {

EnemyNormalType EnemyArchetypeMappingModel::GetVisualMapping(EnemyNormalType type) const {
    switch (_levelState.GameMode()) {
    case GameMode::GuildMission: return Remap(type, _levelState.GuildMission().Settings.AreaType);
    case GameMode::Adventure: return Remap(type, _levelState.Adventure().Settings.AreaType);
    case GameMode::Arena: return GetRemappedEnemyArena(type);
    case GameMode::TestPlayground:
    case GameMode::Normal:
    case GameMode::Dungeon:
    case GameMode::Hard:
    case GameMode::HeroPlayground:
    case GameMode::BossEvent: return type;
    // Leaves the switch for the throw below, as does a value that no case names.
    case GameMode::RunestoneAdventure: break;
    }
    throw std::logic_error(fmt::format("Enemies have no looks in the mode {}", _levelState.GameMode()));
}

EnemyNormalType EnemyArchetypeMappingModel::Remap(EnemyNormalType type, AreaType area) const {
    const auto found = std::ranges::find(_areas.AreaList, area, &AreaData::Type);
    // An area missing from the list keeps the kind instead of failing.
    return found == _areas.AreaList.end() ? type : _config.GetRemappedEnemy(type, *found);
}

EnemyNormalType EnemyArchetypeMappingModel::GetRemappedEnemyArena(EnemyNormalType type) const {
    const ArenaEventSettings* arena = _arena.CurrentArena();
    // A missing arena and a missing row for the stage both end in null here, so either is logged
    // and keeps the kind.
    if (const ArenaRowSettings* row = arena ? arena->GetDataForStage(_levelState.Arena().Stage) : nullptr)
        return Remap(type, row->EnemyRemapArea);
    _logger.Error("GetRemappedEnemyArena can't get arena settings");
    return type;
}

} // namespace brackwold
