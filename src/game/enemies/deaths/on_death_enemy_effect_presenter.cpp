/*
 * Leaves a lasting area for each configured effect that a dying enemy carries, drawing views from
 * one pool per effect. The first completed wave stops the areas still running.
 */
#include "game/enemies/deaths/on_death_enemy_effect_presenter.h"

#include "engine/scene/scene_bindings.h"
#include "game/enemies/deaths/on_death_enemy_effect_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/events/i_game_events_model.h"

namespace brackwold {

void OnDeathEnemyEffectPresenter::Initialize() {
    _events.OnWaveComplete().First().Subscribe([this] { StopTasks(); }).AddTo(_disposer);
    _events.OnEnemyDied()
        .Subscribe([this](const EnemyDiedEvent& event) {
            for (const OnDeathArea& area : _config.Areas) {
                // Effects are flags, so one enemy can leave several areas: a value of 3 matches
                // both freeze (1) and fire (2).
                if (HasFlag(event.EnemyModel->Effects(), area.Effect))
                    Leave(&PoolOf(area), event.Position).Forget();
            }
        })
        .AddTo(_disposer);
}

IViewPool<OnDeathEnemyEffectView>& OnDeathEnemyEffectPresenter::PoolOf(const OnDeathArea& area) {
    IViewPool<OnDeathEnemyEffectView>*& pool = _pools[area.Effect];
    if (!pool)
        pool = &InstantiateViewPool<OnDeathEnemyEffectView>(_container, area.Template);
    return *pool;
}

Task<> OnDeathEnemyEffectPresenter::Leave(IViewPool<OnDeathEnemyEffectView>* pool, Vec2 position) {
    // Lives in the coroutine's frame, so the lease is held until Show has finished.
    Disposer lease;
    co_await pool->Spawn(lease, position).Show(_config.OnDeathDuration);
}

} // namespace brackwold
