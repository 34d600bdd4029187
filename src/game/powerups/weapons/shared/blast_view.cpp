/*
 * Plays an explosion in stages that its owner calls one by one. Explode must come first, as it
 * stores the shot that the burning area is made from.
 */
#include "game/powerups/weapons/shared/blast_view.h"

#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/areas/i_burning_area_spawner.h"

namespace brackwold {

Task<> BlastView::Explode(ShootDto shot, float radius) {
    Initialize(shot);
    SetLocalScale(radius);
    _collider->SetActive(true);
    SetActive(true);
    _audioService.PlaySfx(SfxClipType::BombHit);
    co_await AwaitSeconds(_hitSeconds);
    // Only the trigger goes off here. The view stays active so that its particles can play on
    // until Settle hides it.
    _collider->SetActive(false);
}

void BlastView::TrySpawnBurningArea(WeaponId source) {
    if (const auto& burn = _dto.StatusEffects[StatusEffectType::Burn])
        _burningAreaSpawner.Spawn(Position(), source, _dto.Radius, *burn, false);
}

Task<> BlastView::Settle() {
    co_await AwaitUntil([this] { return !_fx->IsAlive(); });
    SetActive(false);
}

} // namespace brackwold
