/*
 * Flies the machine's projectiles frame by frame until their time is up or they touch the hero. A
 * bullet is then hidden, while a rocket swaps its body for a burning area that lasts for a time of
 * its own.
 */
#include "game/enemies/bosses/goblin_machine/goblin_machine_projectile_views.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

namespace {

/// Straight ahead, until the time is over or the hazard has met the hero.
Task<> Fly(Node* projectile, PlayerEnvironmentEffectView* hazard, float speed, float seconds) {
    // A pooled projectile may still carry the hit of its last flight, which would end this one
    // before its first step.
    hazard->SetHitPlayer(false);
    for (float left = seconds; left > 0 && !hazard->HitPlayer();) {
        const float step = FrameLoop::Current().DeltaTime();
        projectile->Translate(projectile->Right() * speed * step);
        left -= step;
        co_await NextFrame();
    }
}

} // namespace

Task<> GoblinMachineGatlingProjectileView::Shoot(float speed, float damagePercentage) {
    _effectView->SetDamage(damagePercentage);
    // Dividing by the speed keeps the reach constant: a range of 40 at speed 20 gives 2 seconds of
    // flight.
    co_await Fly(&GetNode(), _effectView, speed, _range / speed);
    SetActive(false);
}

Task<> GoblinMachineRocketProjectileView::Shoot(float speed, float duration, float burningAreaDuration, float damage) {
    _effectView->SetDamage(damage);
    _burningAreaRoot->SetActive(false);
    _projectile->SetActive(true);
    co_await Fly(&GetNode(), _contactEffect, speed, duration);

    // Undoes the turn of the flight, so the fire lies the same way whatever direction the rocket
    // came from.
    SetRotation(0);
    _projectile->SetActive(false);
    _burningAreaRoot->SetActive(true);
    _audio.PlaySfx(SfxClipType::GoblinMachineRocketExplode);
    co_await AwaitSeconds(burningAreaDuration);
    _burningAreaRoot->SetActive(false);
}

} // namespace brackwold
