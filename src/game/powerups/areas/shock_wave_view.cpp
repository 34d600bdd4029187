/*
 * Runs a wave as a coroutine that widens the trigger collider and the ring together, frame by
 * frame, while the contacts that this causes arrive in OnTriggerEnter and deal the damage. A
 * stored shot stays loaded for later waves until another replaces it.
 */
#include "game/powerups/areas/shock_wave_view.h"

#include "base/tasks/waits.h"
#include "base/tween/ease.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_damageable_spawner.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/damageable_view.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

void ShockWaveView::SetShootDto(const ShootDto& shot, bool hasPushback) {
    _shot = shot;
    _havePushback = hasPushback;
    // Without pushback an older force stays in the field, but OnTriggerEnter does not use it then.
    if (hasPushback)
        _pushbackForce = shot.PushBackForce;
}

Task<> ShockWaveView::EmitShockWaveAsync() {
    _audioService.PlaySfx(SfxClipType::Shockwave);
    if (!_isRunning)
        co_await KillAll();
}

Task<> ShockWaveView::KillAll() {
    _isRunning = true;
    SetActive(true);
    // A duration of 0 skips the loop, so the division below never sees it.
    for (float seconds = 0; seconds < _duration; seconds += DeltaTime()) {
        SetProgress(Eased(Ease::OutQuad, seconds / _duration));
        co_await NextFrame();
    }
    SetActive(false);
    _isRunning = false;
}

void ShockWaveView::SetProgress(float progress) {
    constexpr float FadingPart = 0.25f;
    _collider->SetRadius(_maxSize * progress);
    _ring->SetLocalScale(_maxSize * progress);
    // Opaque up to a progress of 0.75; at 0.9 the alpha is 0.1 / 0.25 = 0.4. OutQuad reaches 0.75
    // at half the duration, so the fade fills the second half of the time.
    _ring->SetAlpha(Clamp01((1 - progress) / FadingPart));
}

void ShockWaveView::OnTriggerEnter(Collider& other) {
    const DamageableView* damageable = _damageables->Find(other);
    EnemyView* enemy = damageable ? damageable->GetEnemyView() : nullptr;
    if (!enemy || enemy->Model().IsDead())
        return;
    enemy->ApplyDamage(_shot ? EnemyHitDto::FromShootDto(*_shot)
                             : EnemyHitDto{.Source = DamageSourceType::Shockwave, .Damage = 1});
    if (_havePushback)
        enemy->ApplyPushBack(GetPushBackVector(*enemy));
}

Vec2 ShockWaveView::GetPushBackVector(const EnemyView& enemy) const {
    // A resistance of 0.25 leaves three quarters of the force. Above 1 the product turns negative
    // and would pull the enemy inwards, hence the floor of 0 below.
    const float force = _pushbackForce * (1 - enemy.Model().PushbackResistance());
    return (enemy.Rigidbody().Position() - Position()).Normalized() * std::max(force, 0.0f);
}

} // namespace brackwold
