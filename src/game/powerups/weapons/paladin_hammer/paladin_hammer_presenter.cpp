/*
 * Times two hammer weapons around the hero: a swing that strikes one spot repeatedly, and an
 * evolution that drops hammers at random points. The swing settles its bonuses before the
 * animation, then fixes the spot and starts the cooldown as the strikes begin. The evolution
 * starts its cooldown only after its last hammer. Both change or keep their own copy of the shot,
 * since their coroutines outlast the call that began them.
 */
#include "game/powerups/weapons/paladin_hammer/paladin_hammer_presenter.h"

#include "base/math/positions.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "base/tween/ease.h"
#include "game/app/audio/i_audio_service.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/areas/i_burning_area_spawner.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shared/brief_strike_view.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/i_player_shield_model.h"

namespace brackwold {

PaladinHammerPresenter::PaladinHammerPresenter()
    : WeaponPresenter(WeaponId::PaladinHammer),
      _strikes(CreatePool<BriefStrikeView>("powerups/weapons/paladin_hammer/holy_strike")) {}

Task<> PaladinHammerPresenter::Swing(ShootDto shot) {
    // Counted before the wrath check, so an interval of 3 makes volleys 3, 6 and 9 wrathful.
    ++_shootCount;
    _playerHeroView.Attack();
    TryToProcHolyShield();
    TryToProcHolyWrath(shot);
    // Holds the strikes back until the attack animation reaches its moment. The position is read
    // after this wait and once only, so all strikes of the volley land on the same spot even if
    // the hero walks on.
    co_await _playerHeroView.HumanoidAnimation().AwaitAttackNow(Side::Default);

    const Vec2 position = _playerHeroView.ShotPosition();
    _model.StartCooldown();
    co_await PacedVolley(shot.ProjectileAmount, _settings.ProjectileDelay,
                         [&](int index) { Strike(shot, index, position); });
}

void PaladinHammerPresenter::TryToProcHolyShield() {
    const std::optional<float> seconds = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::PaladinHolyShield);
    // The chance is rolled only if the skill is unlocked.
    if (!seconds || !_random.Proc(_settings.HolyShieldChance))
        return;
    _playerShieldModel.ActivateShieldFor(*seconds);
    Announce(ScriptLocalization::holy_shield_name());
}

void PaladinHammerPresenter::TryToProcHolyWrath(ShootDto& shot) {
    const std::optional<float> reach = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::PaladinHolyWrath);
    // The test for a positive interval must come before the remainder, which would otherwise
    // divide by zero.
    if (!reach || _settings.HolyWrathCountToProc <= 0 || _shootCount % _settings.HolyWrathCountToProc != 0)
        return;
    // Changes the volley's shot before any strike, so the wider radius and the stronger push reach
    // them all.
    shot.Radius *= *reach;
    shot.PushBackForce *= _settings.HolyWrathStrength;
    Announce(ScriptLocalization::holy_wrath_name());
}

void PaladinHammerPresenter::Strike(ShootDto shot, int index, Vec2 position) {
    // Works on a copy, so the factors do not pile up from strike to strike. Four strikes push with
    // 0, 1/64, 1/8 and 27/64 of the volley's force.
    shot.PushBackForce *= Eased(Ease::InCubic, static_cast<float>(index) / static_cast<float>(shot.ProjectileAmount));
    Release(_strikes, position, shot).Shoot().Forget();
    _audioService.PlaySfxRandom(SfxClipType::PaladinHammer);
}

PaladinHammerEvolutionPresenter::PaladinHammerEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionPaladinHammer),
      _hammers(CreatePool<BriefStrikeView>("powerups/weapons/paladin_hammer/sky_hammer")) {}

Task<> PaladinHammerEvolutionPresenter::Volley(ShootDto shot) {
    _playerHeroView.Attack();
    _audioService.PlaySfxRandom(SfxClipType::ThunderStrike);
    co_await PacedVolley(shot.ProjectileAmount, _settings.DelayBetweenProjectiles, [&](int) {
        // Centred on the hero's position at the time of each hammer, so the volley moves along
        // with the hero.
        const Vec2 target = _playerHeroView.Position() + InsideUnitBall(_random) * _settings.Range;
        Release(_hammers, target, shot).Shoot().Forget();
        // Not awaited, so the fire does not hold up the next hammer.
        if (HasUniqueEffect(UniqueEffectType::PaladinHammerTyrScorcher))
            SpawnTyrScorcher(target, shot).Forget();
    });
    _model.StartCooldown();
}

// Takes its arguments by value because it can still be waiting when the volley has ended.
Task<> PaladinHammerEvolutionPresenter::SpawnTyrScorcher(Vec2 target, ShootDto shot) {
    co_await AwaitSeconds(_settings.DelayBetweenProjectiles);
    // The burn is derived from the damage of the shot that dropped the hammer.
    const StatusEffectDto burn = _settings.TyrScorcherStatusEffect.ToDto(shot.ProjectileDamage);
    _burningAreaSpawner.Spawn(target, shot.WeaponId, shot.Radius, burn, false);
}

void InstallPaladinHammer(Container& container) {
    BindWeaponSettings<PaladinHammerSettings>(container, WeaponId::PaladinHammer);
    BindWeaponSettings<PaladinHammerEvolutionSettings>(container, WeaponId::EvolutionPaladinHammer);
    container.BindInterfacesAsSingleTo<PaladinHammerPresenter>();
    container.BindInterfacesAsSingleTo<PaladinHammerEvolutionPresenter>();
}

} // namespace brackwold
