#include "game/modes/boss_event/run/boss_event_gameplay_presenter.h"

#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/run/level/i_level_state_model.h"

namespace brackwold {

void BossEventGameplayPresenter::Initialize() {
    if (_levelState.GameMode() != GameMode::BossEvent)
        return;
    _gameplay.SecondsLeft()
        .Filter([](double seconds) { return seconds <= 0; })
        .First()
        .Subscribe([this] {
            for (const SpawnedEnemy& enemy : _enemies.SpawnedEnemies()) {
                if (enemy.Model->EnemyId().IsBoss()) {
                    _explosions.Spawn(_disposer, enemy.View->Position()).Play();
                    return;
                }
            }
        })
        .AddTo(_disposer);
}

} // namespace brackwold
