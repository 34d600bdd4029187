/*
 * Takes bullets and rockets from two pools, sets them at the muzzle that the view reports and
 * plays their sounds. A loaded shot does not move by itself: the caller flies it and then passes
 * it to Collect.
 */
#include "game/enemies/bosses/goblin_machine/goblin_machine_guns.h"

#include "engine/scene/scene_bindings.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/bosses/goblin_machine/enemy_boss_goblin_machine_view.h"
#include "game/enemies/bosses/goblin_machine/goblin_machine_projectile_views.h"

namespace brackwold {

GoblinMachineGuns::GoblinMachineGuns(Container& container, EnemyBossGoblinMachineView& machine, IDisposer& owner,
                                     IAudioService& audio)
    : _machine(machine),
      _owner(owner),
      _audio(audio),
      _bullets(InstantiateViewPool<GoblinMachineGatlingProjectileView>(container, machine.BulletProjectileView, 0, true,
                                                                       &owner)),
      _rockets(InstantiateViewPool<GoblinMachineRocketProjectileView>(container, machine.RocketProjectileView, 0, true,
                                                                      &owner)) {}

GoblinMachineGatlingProjectileView& GoblinMachineGuns::LoadBullet(int shot) {
    // The muzzle is read once, at loading, so a bullet keeps the line its barrel had then, even if
    // the gun turns on after the hero.
    const auto [position, rotation] = _machine.GatlingPosition(shot);
    GoblinMachineGatlingProjectileView& bullet = _bullets.Spawn(_owner, position, rotation);
    _audio.PlaySfxRandom(SfxClipType::GoblinMachineGatlingShot);
    _audio.PlaySfxRandom(SfxClipType::GoblinMachineGatlingClip);
    return bullet;
}

GoblinMachineRocketProjectileView& GoblinMachineGuns::LoadRocket() {
    // The launcher has a single tube, so unlike the gatling it needs no shot number.
    const auto [position, rotation] = _machine.RocketLauncherPosition();
    GoblinMachineRocketProjectileView& rocket = _rockets.Spawn(_owner, position, rotation);
    _audio.PlaySfx(SfxClipType::GoblinMachineRocketLauncher);
    return rocket;
}

} // namespace brackwold
