/*
 * Runs the large slime as a repeating cycle: it walks after the hero for a set time, then winds up
 * and flies one jump that ends in a slam. The constructor creates the family that its children and
 * the health bar depend on. Damage goes to the plain enemy handling, and death hands over to the
 * family, which spawns the next size down.
 */
#include "game/enemies/bosses/slime/enemy_boss_slime_presenter.h"

#include "base/inject/container.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/attacks/jump_attack_warning_view.h"
#include "game/enemies/bosses/boss_jump.h"
#include "game/enemies/bosses/boss_steps.h"
#include "game/enemies/bosses/slime/slime_family.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_view.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/hud/camera/i_gameplay_camera_presenter.h"

namespace brackwold {

namespace {

constexpr std::string_view IdleClip = "idle";
constexpr std::string_view WalkClip = "walk";
constexpr std::string_view JumpClip = "jump";

} // namespace

// The family gets maximum health divided by the configured hit points as its factor, so 2500 on
// the model against 1000 in the settings gives 2.5. The settings must therefore hold a nonzero
// value.
EnemyBossSlimePresenter::EnemyBossSlimePresenter(const EnemyBossSpawn& boss, const EnemyBossSlimeSettings& settings)
    : EnemyBossPresenter(boss, settings.LargeSlimeSettings),
      _settings(settings),
      _family(_container.CreateIn<SlimeFamily>(_container.Lifetime(), settings,
                                               boss.Model.MaxHp() /
                                                   static_cast<float>(settings.LargeSlimeSettings.BossStats.HitPoints),
                                               boss.Room.PlayingFieldBounds())) {
    SetBloodColor(settings.BloodColor);
    View().SetCanvasVisible(true);
}

Task<> EnemyBossSlimePresenter::Cycle() {
    Play(WalkClip);
    co_await FollowHero(&View(), &_hero, _settings.FollowPlayerDuration);
    co_await Jump();
}

// While the slime winds up and flies, `_warning` lets `OnDeath` find the marker and return it to
// its pool.
Task<> EnemyBossSlimePresenter::Jump() {
    const EnemyJumpAttackSettings& settings = _settings.Jump;
    _warning = &_warnings.Spawn(View().Position());
    _warning->Setup(_settings.AttackType, settings.Damage, settings.Scale);
    const BossJump jump{&View(), &_hero, _warning, &settings};
    Play(IdleClip);
    co_await WindUpJump(jump);
    Play(JumpClip, false);
    co_await FlyJump(jump, true);

    if (settings.ShakeCamera)
        _camera.Shake(settings.ShakeDuration, settings.ShakeStrength);
    _audio.PlaySfx(SfxClipType::MeteorImpact);
    // Cleared before `Slam`, which is given the pool; a death from here on must not despawn the
    // marker as well. The local `jump` still holds the pointer.
    _warning = nullptr;
    jump.Warning->Slam(&_warnings, settings.EffectDuration, [model = &Model()] { return model->IsDead(); }).Forget();
}

void EnemyBossSlimePresenter::OnDamaged(const EnemyDamagedEvent& event) {
    // The boss's bar is the family's, so this goes past the boss presenter.
    EnemyPresenterBase::OnDamaged(event); // NOLINT(bugprone-parent-virtual-call)
}

void EnemyBossSlimePresenter::OnDeath() {
    if (_warning)
        _warnings.Despawn(*_warning);
    _family.SpawnSlimes(SlimeBossSize::Large, View().Position());
    EnemyBossPresenter::OnDeath();
}

} // namespace brackwold
