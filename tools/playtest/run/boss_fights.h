#pragma once

#include "game/enemies/enemy_boss_type.h"
#include "game/enemies/i_enemy_spawner.h"
#include "playtest/core/harness.h"

namespace brackwold {

/// Starts a run at the boss wave of chapter 1.
void EnterBossRoom(Harness& game);

/// Clears the field of a boss wave, and begins a fight with this boss in a new room about the hero.
SpawnedEnemy StageBoss(Harness& game, EnemyBossType type, int level = 1);

/// Gives the hero all health back before each frame, until the result is disposed.
Disposable KeepHeroAlive(Harness& game);

} // namespace brackwold
