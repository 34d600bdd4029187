/*
 * Moves the worm in and out of the ground, switches its beam, and carries a boulder through
 * warning, flight and impact. Digging either way uses one clip, and the worm is solid only while
 * fully up. A boulder's three steps must run in order, because the warning sets the radius and
 * restores what the last flight faded.
 */
#include "game/enemies/bosses/worm/enemy_boss_worm_views.h"

#include "engine/animation/animation_tasks.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sorting_group.h"
#include "engine/scene/node_tweens.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/run/modifiers/player_environment_effect_view.h"

namespace brackwold {

namespace {

constexpr float FlightSecondsPerUnit = 0.05f;
constexpr float ImpactSeconds = 0.1f;

} // namespace

Task<> EnemyBossWormView::Hide() {
    SetSolid(false);
    return Dig(false);
}

Task<> EnemyBossWormView::Appear() {
    co_await Dig(true);
    SetSolid(true);
}

Task<> EnemyBossWormView::Dig(bool upwards) {
    // Set as the dig begins, so the worm stops being a target at once when it burrows, and can be
    // one again while it is still rising.
    _isAboveGround = upwards;
    _audio.PlaySfx(SfxDig);
    _digFx->Play();
    const TrackEntryPtr clip = Animation().GetRig().Play(Animations::Disappear);
    // Rising is the burrowing clip played backwards.
    clip->Reverse = upwards;
    return AnimationEndAsTask(clip);
}

void EnemyBossWormView::SetSolid(bool isSolid) {
    Rigidbody().SetSimulated(isSolid);
    MainCollider().SetEnabled(isSolid);
}

Vec2 EnemyBossWormView::IceBoulderSpawnPosition() const {
    return Animation().GetRig().BonePosition("mouth");
}

void EnemyBossWormView::ShowBeamWarning() {
    _beamWarning->SetActive(true);
}

void EnemyBossWormView::ShowBeam(float damage) {
    _beamWarning->SetActive(false);
    _beamEnvironmentEffect->SetDamage(damage);
    _laserBeam->SetActive(true);
    // This source is played directly and not through the audio service, so the volume setting is
    // checked here.
    if (_audio.SfxVolume() > 0)
        _sfxBeam->Play();
}

void EnemyBossWormView::HideBeam() {
    _beamWarning->SetActive(false);
    _laserBeam->SetActive(false);
}

Task<> EnemyBossWormBoulderView::Warn(float radius, float seconds) {
    _collider->SetRadius(radius);
    // The flight fades the group to 0, so a boulder used again needs its warning made visible.
    _warningGroup->SetAlpha(1);
    _warningGroup->SetLocalScale(0);
    return TweenScale(_warningGroup->GetNode(), radius, seconds).SetEase(Ease::OutQuart).Wait();
}

// The ground still counts as warned during the flight, until the fade reaches 0 or the impact's
// effect is switched on.
std::optional<std::pair<Vec2, float>> EnemyBossWormBoulderView::WarnedGround() const {
    if (!GetNode().IsActive() || _warningGroup->Alpha() <= 0 || _environmentEffect->GetNode().IsActiveSelf())
        return std::nullopt;
    return std::pair{Position(), _collider->Radius()};
}

Task<> EnemyBossWormBoulderView::FlyFrom(Vec2 mouth) {
    // Flight time grows with distance, which keeps the speed the same: 10 units take 0.5 seconds.
    const float seconds = Distance(mouth, Position()) * FlightSecondsPerUnit;
    _projectile->SetPosition(mouth);
    _projectile->SetActive(true);
    // The fade is slow at first: halfway through the flight only about 6 percent is gone, so the
    // landing spot stays readable until late.
    TweenFade(*_warningGroup, 0, seconds).SetEase(Ease::InQuart);
    // The local origin is the boulder's own position, which is where it lands.
    return TweenLocalMove(*_projectile, {}, seconds).SetEase(Ease::Linear).Wait();
}

Task<> EnemyBossWormBoulderView::Impact(float damage) {
    _impactFx->Play();
    _environmentEffect->SetDamage(damage);
    _environmentEffect->SetActive(true);
    // The effect is on just for this moment, so the impact does not linger as a field of damage.
    co_await AwaitSeconds(ImpactSeconds);
    _environmentEffect->SetActive(false);
    _projectile->SetActive(false);
}

} // namespace brackwold
