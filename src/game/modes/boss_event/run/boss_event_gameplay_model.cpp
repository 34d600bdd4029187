#include "game/modes/boss_event/run/boss_event_gameplay_model.h"

#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/pickups/i_breakable_item_spawner.h"

namespace brackwold {

void BossEventGameplayModel::Initialize() {
    if (_level.GameMode() != GameMode::BossEvent)
        return;
    const float duration = _levelState.BossEvent().Settings.Duration;
    _secondsLeft
        .Follow(_level.RunTime().Map(
            [duration](float runTime) { return static_cast<double>(duration) - static_cast<double>(runTime); }))
        .AddTo(_disposer);

    // The fight ends on the step that reaches its duration, not a frame later: the wave completes with the run, which
    // stops the clock, so this happens once. The level's step is written for a run that completes inside it.
    _level.RunTime()
        .Filter([duration](float runTime) { return runTime >= duration; })
        .First()
        .Subscribe([this](float) { EndFight(); })
        .AddTo(_disposer);

    _nextSpawnTime = _config.Config().BreakableItemInitialSpawnSeconds;
    _spawnScheduled = true;
    _level.RunTime()
        .Subscribe([this](float runTime) {
            if (_spawnScheduled && runTime >= _nextSpawnTime) {
                _spawnScheduled = false;
                _breakables.SpawnPickUpItemInSingleRoom();
            }
        })
        .AddTo(_disposer);
    _events.OnBreakableItemPickup()
        .Subscribe([this] {
            _nextSpawnTime = _level.RunTime().Value() + _config.Config().BreakableItemSpawnSeconds;
            _spawnScheduled = true;
        })
        .AddTo(_disposer);
}

void BossEventGameplayModel::EndFight() {
    const std::vector<SpawnedEnemy> enemies = _enemies.SpawnedEnemies();
    for (auto enemy = enemies.rbegin(); enemy != enemies.rend(); ++enemy) {
        enemy->Model->SetDead();
        enemy->Model->Deactivate();
    }
    // The fight has lasted its time, so the wave is survived: its own survival clock, counted apart and stepped after
    // the run clock, may still hold the rest of this step, and the survive bonus and its text go by that clock.
    _level.FastForwardSurvivalTime();
    _level.CompleteRun();
}

void BossEventGameplayModel::SetIsBossEnraged(bool isEnraged) {
    _isBossEnraged.Set(isEnraged);
    for (const SpawnedEnemy& enemy : _enemies.SpawnedEnemies())
        enemy.Model->SetEnraged(isEnraged);
}

void BossEventGameplayModel::SetIsBossVulnerable(bool isVulnerable) {
    _isBossVulnerable.Set(isVulnerable);
    for (const SpawnedEnemy& enemy : _enemies.SpawnedEnemies())
        enemy.Model->SetVulnerable(isVulnerable);
}

} // namespace brackwold
