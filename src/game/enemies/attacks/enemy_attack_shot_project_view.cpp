/*
 * Flies one pooled shot until it leaves the screen, the wave ends or it hits the player, then
 * gives it back to the pool.
 */
#include "game/enemies/attacks/enemy_attack_shot_project_view.h"

#include "base/tasks/waits.h"
#include "engine/render/sprite_renderer.h"
#include "game/run/level/i_level_model.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

void EnemyAttackShotProjectView::Awake() {
    _effect->SetDamage(_damage);
}

// Resets spin, damage and the hit flag, which could remain from an earlier flight. The shot is
// taken by value so that it lasts across the waits.
Task<> EnemyAttackShotProjectView::MoveTowards(EnemyShot shot, IViewPool<EnemyAttackShotProjectView>* pool) {
    SetRotation(shot.Direction.Angle());
    _projectile->SetSprite(shot.Sprite);
    Node& spinner = _projectile->GetNode();
    spinner.SetLocalRotation(0);
    _effect->SetDamage(shot.Damage.value_or(_damage));
    _effect->SetHitPlayer(false);

    co_await NextFrame();
    while (_projectile->IsOnScreen() && _level.WaveInProgress() && !_effect->HitPlayer()) {
        // With a unit direction and speed 10, a frame of 0.02 seconds moves it 0.2.
        GetNode().Translate(shot.Direction * (shot.Speed * DeltaTime()));
        spinner.SetLocalRotation(spinner.LocalRotation() + shot.Spin * DeltaTime());
        co_await NextFrame();
    }
    pool->Despawn(*this);
}

} // namespace brackwold
