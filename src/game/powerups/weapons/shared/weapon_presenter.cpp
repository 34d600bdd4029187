/*
 * Connects a weapon's shots to the views that show them. Initialize subscribes to the model, and
 * each shot then reaches the subclass through Shoot, which can spread its releases over time with
 * the volley helpers. Both helpers run on PacedTurns, which alone keeps the time. The withdrawal
 * test and its signal share one condition, so views that outlast a shot end by the same rule.
 */
#include "game/powerups/weapons/shared/weapon_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/log/log.h"
#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/i_hero_call_outs.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/player_config.h"
#include "game/run/player/player_weapon_references.h"

namespace brackwold {

WeaponPresenter::WeaponPresenter(WeaponId weaponId) : _model(_powerUpsPool.Weapon(weaponId)) {}

void WeaponPresenter::Initialize() {
    _model.OnShoot().Subscribe([this](const ShootDto& shot) { Shoot(shot); }).AddTo(_disposer);
}

Task<> WeaponPresenter::PacedTurns(int count, float step, std::function<VolleyTurn(int)> takeTurn) {
    // Both times count from the start, so a late frame causes no drift. With a step of 0.1 and a
    // frame of 0.25 seconds, turns 1 and 2 come in that same frame, and turn 3 waits for 0.3. The
    // task ends with the last turn, without a closing wait.
    float timePassed = 0;
    float nextShotTime = 0;
    for (int index = 0; index < count; ++index) {
        while (timePassed < nextShotTime) {
            co_await NextFrame();
            timePassed += FrameLoop::Current().DeltaTime();
        }
        const VolleyTurn turn = takeTurn(index);
        if (turn == VolleyTurn::OutOfTargets)
            break;
        if (turn == VolleyTurn::Released)
            nextShotTime += step;
    }
}

Task<> WeaponPresenter::PacedVolley(int count, float step, std::function<void(int)> release) {
    return PacedTurns(count, step, [release = std::move(release)](int index) {
        release(index);
        return VolleyTurn::Released;
    });
}

Task<> WeaponPresenter::PacedVolleyAtTargets(ShootDto shot, float step, std::function<void(EnemyView&)> release) {
    const int count = std::min(shot.ProjectileAmount, shot.EnemyTargets.Count());
    // The callback needs its own copy of the targets: this is no coroutine, so `shot` is gone once
    // the task is returned, while turns still follow.
    return PacedTurns(count, step, [targets = shot.EnemyTargets, release = std::move(release)](int index) {
        if (!targets[index])
            return VolleyTurn::Skipped;
        release(*targets[index]);
        return VolleyTurn::Released;
    });
}

float WeaponPresenter::UsualStep() const {
    return _playerConfig.RandomDelayWithinShoot / 2;
}

Node& WeaponPresenter::AttachToHero(const TemplateRef& source) {
    return InstantiateOnHero(_scope, source);
}

// With 3 directions for 5 projectiles it logs and returns 3; with 5 for 3 it returns 3 silently.
int WeaponPresenter::AimedProjectiles(const ShootDto& shot, std::string_view presenter) {
    const int targets = shot.ProjectileTargetsDirection.Count();
    if (targets < shot.ProjectileAmount)
        LogError(
            "{}: Shoot: Projectile amount is bigger than targets amount. Projectile amount: {}, Targets amount: {}",
            presenter, shot.ProjectileAmount, targets);
    return std::min(targets, shot.ProjectileAmount);
}

void WeaponPresenter::PlayShootSound() {
    _audioService.PlaySfx(ShootSound(_model.WeaponId()));
}

SfxClipType WeaponPresenter::ShootSound(WeaponId weaponId) const {
    return weaponId == _model.WeaponId() ? _model.WeaponData().ShootSound
                                         : _powerUpsConfig.GetWeaponConfig(weaponId).ShootSound;
}

void WeaponPresenter::Announce(const std::string& text) {
    _scope.Resolve<IHeroCallOuts>().Announce(text);
}

bool WeaponPresenter::HasUniqueEffect(UniqueEffectType type) const {
    return _statModifierPool.HasUniqueEffect(type);
}

bool WeaponPresenter::MustWithdraw() const {
    return _playerHealthModel.IsDead().Value() || !_model.IsActive() || _model.IsEvolved().Value();
}

Observable<Unit> WeaponPresenter::OnMustWithdraw() const {
    // The filter asks MustWithdraw afresh instead of using the combined values. A level change
    // while the hero is dead signals again, so subscribers must bear repeats.
    return CombineLatestNonAlloc(_playerHealthModel.IsDead(), _model.Level(), _model.IsEvolved()).Filter([this] {
        return MustWithdraw();
    });
}

} // namespace brackwold
