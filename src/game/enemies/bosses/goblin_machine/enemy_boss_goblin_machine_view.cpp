/*
 * Turns the presenter's orders into rig animation and scene nodes. Actions loop on one track and
 * rage on a higher one, so either can change without stopping the other. Aiming pins a target bone
 * of the rig, and the muzzle queries read the barrel and tube bones, so shots start from the pose
 * of the moment.
 */
#include "game/enemies/bosses/goblin_machine/enemy_boss_goblin_machine_view.h"

#include "engine/animation/rig.h"
#include "engine/animation/rig_bone.h"
#include "engine/physics/collider.h"
#include "game/enemies/views/enemy_animation.h"

namespace brackwold {

namespace {

constexpr int DefaultTrackIndex = 1;
constexpr int RageTrackIndex = 2;

constexpr std::array<std::string_view, 2> GatlingBarrels{"barrel1", "barrel2"};
constexpr std::string_view GatlingSight = "sight";
constexpr std::string_view RocketTube = "tube";

} // namespace

void EnemyBossGoblinMachineView::Awake() {
    EnemyView::Awake();
    Rig& rig = Animation().GetRig();
    // Hung on the bones, the lasers follow their guns without any code for each frame.
    _gatlingGunLaser->SetParent(&rig.Bone(GatlingSight).GetNode());
    _rocketLauncherLaser->SetParent(&rig.Bone(RocketTube).GetNode());
}

void EnemyBossGoblinMachineView::SetAnimation(std::string_view clip) {
    // Both lasers are set on every call, so a change to any other clip turns off the one that was
    // lit.
    _gatlingGunLaser->SetActive(clip == Animations::AimGatlingGun);
    _rocketLauncherLaser->SetActive(clip == Animations::AimRocketLauncher);
    Animation().GetRig().Play(clip, true, DefaultTrackIndex);
}

void EnemyBossGoblinMachineView::SetIdle() {
    _gatlingGunLaser->SetActive(false);
    _rocketLauncherLaser->SetActive(false);
    // Clears the action track alone, so a rage clip plays on.
    Animation().GetRig().State().ClearTrack(DefaultTrackIndex);
}

void EnemyBossGoblinMachineView::Aim(Gun gun, std::optional<Vec2> target) {
    Animation().GetRig().PinBone(gun == Gun::Gatling ? "gatling_target" : "launcher_target", target);
}

EnemyBossGoblinMachineView::Muzzle EnemyBossGoblinMachineView::GatlingPosition(int shot) const {
    // The remainder alternates the barrels: shots 0, 1 and 2 leave from barrel1, barrel2 and
    // barrel1.
    return MuzzleAt(GatlingBarrels[shot % GatlingBarrels.size()]);
}

EnemyBossGoblinMachineView::Muzzle EnemyBossGoblinMachineView::RocketLauncherPosition() const {
    return MuzzleAt(RocketTube);
}

EnemyBossGoblinMachineView::Muzzle EnemyBossGoblinMachineView::MuzzleAt(std::string_view bone) const {
    const Rig& rig = Animation().GetRig();
    return {rig.BonePosition(bone), rig.BoneRotation(bone)};
}

void EnemyBossGoblinMachineView::SetDamageable(bool isDamageable) {
    MainCollider().SetEnabled(isDamageable);
    _shieldRoot->SetActive(!isDamageable);
}

void EnemyBossGoblinMachineView::SetEnraged(bool isEnraged) {
    _electricChargeRoot->SetActive(isEnraged);
    AnimationState& tracks = Animation().GetRig().State();
    if (isEnraged)
        tracks.Play(Animations::ActivateRage, true, RageTrackIndex);
    else
        tracks.ClearTrack(RageTrackIndex);
}

Task<> EnemyBossGoblinMachineView::Die() {
    // Must come before SetAnimation, or it would wipe the clip that is started next. It ends the
    // rage clip as well.
    Animation().GetRig().State().ClearTracks();
    SetAnimation(Animations::Vulnerable);
    SetObstacleEnabled(false);
    _shieldRoot->SetActive(false);
    SetStunned(false);
    return EnemyView::Die();
}

} // namespace brackwold
