/*
 * Carries out the ape's actions: the chase, coconut cones, jumps with a ring of bananas, and
 * ground slaps. Shots and landing warnings come from shared pools. Shots fly in tasks that nobody
 * awaits, so an action goes on while they are in the air. A jump's warning is held in _warning
 * from the crouch to the landing, so that Stop can return it if the jump is cut short.
 */
#include "game/enemies/bosses/king_of_the_apes/boss_king_of_apes_behaviour.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/attacks/enemy_attack_shot_project_view.h"
#include "game/enemies/attacks/jump_attack_warning_view.h"
#include "game/enemies/bosses/boss_jump.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/king_of_the_apes/enemy_boss_king_of_the_apes_view.h"
#include "game/enemies/enemy_attack_type.h"
#include "game/enemies/i_enemy_model.h"
#include "game/run/hud/camera/i_gameplay_camera_presenter.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

using Animations = EnemyBossKingOfTheApesView::Animations;

constexpr float MillisecondsPerSecond = 1000;
// Times both the warning's slam and the ape's pause after landing, so the two end together.
constexpr float LandingSeconds = 0.5f;
constexpr float SlapSeconds = 0.2f;
constexpr float SlapRestSeconds = 0.8f;
constexpr float SlapShakeStrength = 0.1f;

float FrameSeconds() {
    return FrameLoop::Current().DeltaTime();
}

} // namespace

Task<> BossKingOfApesBehaviour::FollowPlayer(float seconds) {
    _view.SetAnimation(Animations::Walk);
    return FollowHero(&_view, &_hero, seconds);
}

Task<> BossKingOfApesBehaviour::ShootInCone(const ShotSettings* coconuts) {
    // A cone has one gap fewer than it has directions: 60 degrees over 4 directions gives steps of
    // 20, at -30, -10, 10 and 30. The max avoids a division by zero for a single direction.
    const float step = coconuts->ConeAngle / static_cast<float>(std::max(coconuts->NumberOfDirections - 1, 1));
    for (int volley = 0; volley < coconuts->NumberOfParticlesShot; ++volley) {
        _view.SetAnimation(Animations::Throw);
        // Aimed anew for each volley, but not for each coconut, so a cone keeps its shape when the
        // hero moves.
        _view.SetDirection(_hero.Position() - _view.Position());
        Vec2 direction = _view.Direction().Rotated(-coconuts->ConeAngle / 2);
        for (int shot = 0; shot < coconuts->NumberOfDirections; ++shot) {
            Shoot(direction, *coconuts, _view.Coconuts[volley % _view.Coconuts.size()]);
            direction = direction.Rotated(step);
            // One coconut leaves per frame, so the cone sweeps from one side to the other.
            co_await NextFrame();
        }
        // The settings give milliseconds and the waits take seconds: 500 becomes 0.5.
        co_await WatchPlayer(coconuts->DelayInBetweenShots / MillisecondsPerSecond);
    }
}

Task<> BossKingOfApesBehaviour::PerformJumpAttack(const EnemyJumpAttackSettings* jump, const ShotSettings* bananas) {
    co_await PrepareJump(jump);
    _view.SetAnimation(Animations::Jump);
    co_await FlyJump({&_view, &_hero, _warning, jump}, false);

    if (jump->ShakeCamera)
        _camera.Shake(jump->ShakeDuration, jump->ShakeStrength);
    _audio.PlaySfx(SfxClipType::MeteorImpact);
    _view.SetAnimation(Animations::Walk);
    // Further rings go on while he recovers and after this action has completed, so the banana
    // settings must outlive those too.
    ShootInDirections(_view.Direction(), bananas).Forget();
    const auto isDead = [model = &_model] { return model->IsDead(); };
    // Clearing _warning passes the warning on to its slam. Otherwise a later Stop would despawn it
    // a second time.
    std::exchange(_warning, nullptr)->Slam(&_warnings, LandingSeconds, isDead).Forget();
    co_await WatchPlayer(LandingSeconds);
}

Task<> BossKingOfApesBehaviour::PrepareJump(const EnemyJumpAttackSettings* jump) {
    const Vec2 start = _view.Rigidbody().Position();
    _view.FreezePosition();
    _view.SetEnemyToEnemyCollisionEnable(false);
    _view.SetAnimation(Animations::Idle);
    // Stored before the first wait, so a Stop during the crouch finds it.
    _warning = &_warnings.Spawn(start);
    _warning->Setup(EnemyAttackType::JumpCircular, jump->Damage, jump->Scale);

    co_await WindUpJump({&_view, &_hero, _warning, jump});
    _view.UnfreezePosition();
}

Task<> BossKingOfApesBehaviour::ShootInDirections(Vec2 centerDirection, const ShotSettings* settings) {
    // A full circle has as many gaps as directions, or the last banana would fly along the first
    // one's path: 8 directions give 45 degrees.
    const float step = 360.0f / static_cast<float>(std::max(settings->NumberOfDirections, 1));
    for (int ring = 0; ring < settings->NumberOfParticlesShot; ++ring) {
        // Half a step back puts the centre line in a gap: with 8 directions the nearest bananas
        // pass 22.5 degrees to either side.
        Vec2 direction = centerDirection.Rotated(-step / 2);
        for (int shot = 0; shot < settings->NumberOfDirections; ++shot) {
            Shoot(direction, *settings, _view.Bananas[shot % _view.Bananas.size()]);
            direction = direction.Rotated(step);
        }
        co_await AwaitSeconds(settings->DelayInBetweenShots / MillisecondsPerSecond);
    }
}

void BossKingOfApesBehaviour::Shoot(Vec2 direction, const ShotSettings& settings, const SpriteRef& sprite) {
    const EnemyShot shot{.Sprite = sprite,
                         .Direction = direction,
                         .Speed = settings.Speed,
                         .Spin = settings.RotationSpeed,
                         .Damage = settings.DamagePercent};
    _shots.Spawn(_view.Rigidbody().Position()).MoveTowards(shot, &_shots).Forget();
}

Task<> BossKingOfApesBehaviour::SlappingGround(Task<> other) {
    _view.SetSlappingGroundSlowColliderEnabled(true);
    // Checked only between whole beats of 0.2 s slap and 0.8 s rest. If the other task ends after
    // 0.3 s, the beat still runs to 1 s; if it has already ended, no slap is made.
    while (!other.IsCompleted()) {
        _view.SetAnimation(Animations::SlappingGround);
        // The slap can hit only during its short beat, while the slowing area stays on through the
        // rests.
        _view.SetSlappingGroundColliderEnabled(true);
        _camera.Shake(SlapSeconds, SlapShakeStrength);
        co_await WatchPlayer(SlapSeconds);
        _view.SetSlappingGroundColliderEnabled(false);
        co_await WatchPlayer(SlapRestSeconds);
    }
    _view.SetSlappingGroundSlowColliderEnabled(false);
}

Task<> BossKingOfApesBehaviour::WatchPlayer(float seconds) {
    for (float left = seconds; left > 0; left -= FrameSeconds()) {
        _view.SetDirection(_hero.Position() - _view.Position());
        co_await NextFrame();
    }
}

void BossKingOfApesBehaviour::Stop() {
    // Tasks stop first, so no jump is still using the warning when it goes back to the pool.
    StopTasks();
    if (_warning)
        _warnings.Despawn(*std::exchange(_warning, nullptr));
}

} // namespace brackwold
