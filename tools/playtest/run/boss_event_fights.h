#pragma once

#include "game/enemies/enemy_boss_type.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/modes/boss_event/boss_event_settings.h"
#include "playtest/core/harness.h"

namespace brackwold {

/// Signs in as a player of chapter 21, and moves the clock on to the first event of that boss. Throws if none comes
/// within a few events.
BossEventSettings FindBossEvent(Harness& game, EnemyBossType boss);

/// Goes into the event's room in league 1, and returns its boss once the wave is under way.
SpawnedEnemy FightBossEvent(Harness& game, const BossEventSettings& event);

} // namespace brackwold
