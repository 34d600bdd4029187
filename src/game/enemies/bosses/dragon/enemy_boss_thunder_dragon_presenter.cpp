/*
 * Runs a storm beside the dragon's own steps. The first wave to start launches GatherStorm, which
 * starts one loop per cloud; each loop waits for its cloud's task and a random delay before it
 * sends another, and that caps the number under way.
 */
#include "game/enemies/bosses/dragon/enemy_boss_thunder_dragon_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hazards/i_thundercloud_spawner.h"
#include "game/run/level/i_level_model.h"

namespace brackwold {

namespace {

constexpr float StormDelay = 1;

} // namespace

EnemyBossThunderDragonPresenter::EnemyBossThunderDragonPresenter(const EnemyBossSpawn& boss,
                                                                 const EnemyBossThunderDragonSettings& settings)
    : EnemyBossDragonPresenter(boss, settings), _storm(settings) {
    _events.OnWaveStarted().First().Subscribe([this] { GatherStorm().Forget(); }).AddTo(boss.Model);
}

Task<> EnemyBossThunderDragonPresenter::GatherStorm() {
    co_await AwaitSeconds(StormDelay);
    for (int cloud = 0; cloud < _storm.ThunderCloudAmount; ++cloud) {
        SendOneCloudAfterAnother().Forget();
        // Starts the loops a frame apart, not all at once.
        co_await NextFrame();
    }
}

Task<> EnemyBossThunderDragonPresenter::SendOneCloudAfterAnother() {
    while (!Model().IsDead()) {
        if (_level.WaveInProgress()) {
            co_await _thundercloudSpawner.SpawnThunderCloud();
            co_await AwaitSeconds(_random.Range(_storm.DelayRange.X, _storm.DelayRange.Y));
        }
        // Between waves this is the loop's sole wait; without it the loop would never give the
        // frame back.
        co_await NextFrame();
    }
}

} // namespace brackwold
