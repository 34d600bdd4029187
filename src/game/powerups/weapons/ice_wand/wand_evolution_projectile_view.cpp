/*
 * Swaps a pooled bolt for its explosion once penetration is used up, and despawns it when the
 * particles have died.
 */
#include "game/powerups/weapons/ice_wand/wand_evolution_projectile_view.h"

#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"

namespace brackwold {

namespace {

constexpr float BlastSeconds = 0.2f;

} // namespace

void WandEvolutionProjectileView::Initialize(const ShootDto& dto) {
    PooledProjectileView::Initialize(dto);
    // Undoes the hiding done by the previous burst.
    _projectile->SetActive(true);
    _explosion->Initialize(dto);
}

void WandEvolutionProjectileView::OnMaxPenetrationReached() {
    // The bolt is hidden once a burst begins, so a further call cannot start a second.
    if (_projectile->IsActiveSelf())
        AnimateExplosion().Forget();
}

Task<> WandEvolutionProjectileView::AnimateExplosion() {
    _directionSpeedVector = {};
    _projectile->SetActive(false);
    _explosion->SetActive(true);
    _explosionFx->Play();
    co_await AwaitSeconds(BlastSeconds);
    // The blast itself ends here, while the view lives on until its particles are gone.
    _explosion->SetActive(false);
    co_await AwaitUntil([this] { return !_explosionFx->IsAlive(); });
    Despawn();
}

} // namespace brackwold
