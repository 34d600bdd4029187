/*
 * Puts a chosen boss in front of the hero without playing up to it. `StageBoss` needs a run in
 * progress, since it resolves the run's spawner and background.
 */
#include "playtest/run/boss_fights.h"

#include "game/enemies/i_enemy_model.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/level_wave_data.h"
#include "game/run/player/i_player_health_model.h"
#include "playtest/run/runs.h"

namespace brackwold {

namespace {

constexpr int BossWave = 9;

} // namespace

void EnterBossRoom(Harness& game) {
    StartRun(game, {.Wave = BossWave});
}

SpawnedEnemy StageBoss(Harness& game, EnemyBossType type, int level) {
    auto& spawner = game.Resolve<IEnemySpawner>();
    // The room is emptied first, so the boss stands alone, and the last enemy on the list is taken
    // as the boss.
    RemoveEnemies(game);
    spawner.SpawnBoss({.WaveType = WaveType::Boss, .BossType = type, .BossLevel = level},
                      game.Resolve<ILevelBackgroundPresenter>().SwitchToSingleRoom());
    const SpawnedEnemy boss = spawner.SpawnedEnemies().back();
    game.Resolve<IGameEventsModel>().OnWaveStarted().OnNext(BossWave);
    return boss;
}

Disposable KeepHeroAlive(Harness& game) {
    return game.OnFrame().Subscribe([&game] {
        // Outside a run there may be no health model, so it is looked up anew each frame and the
        // subscription can outlast a run.
        if (auto* health = game.TryResolve<IPlayerHealthModel>(); health && !health->IsFullHealth())
            health->ApplyHeal({}, health->MaxHealth(), false);
    });
}

} // namespace brackwold
