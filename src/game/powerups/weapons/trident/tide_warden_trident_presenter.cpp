/*
 * Casts the trident and its side waves for the base weapon, and a ring of breakers for the
 * evolution. Each shot goes through a Shoot override: the base one starts the Throw coroutine,
 * which first lets ProcessTideWardenWaves pick the wave pool and strengthen the shot, then
 * releases the trident, waits for the attack animation and paces out the wave pairs. The evolution
 * releases its whole ring at once. The base presenter keeps a count of shots between calls, so its
 * shots depend on the ones before.
 */
#include "game/powerups/weapons/trident/tide_warden_trident_presenter.h"

#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shared/wave_projectile_view.h"
#include "game/powerups/weapons/trident/tide_warden_settings.h"
#include "game/powerups/weapons/trident/tide_warden_trident_view.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float SecondsPerMillisecond = 0.001f;
/// Half a wave's width, as a share of the shot's radius.
constexpr float WaveHalfWidth = 1.0f / 3;

} // namespace

TideWardenTridentPresenter::TideWardenTridentPresenter()
    : WeaponPresenter(WeaponId::Trident),
      _tridents(CreatePool<TideWardenTridentView>("powerups/weapons/trident/trident")),
      _waves(CreatePool<WaveProjectileView>("powerups/weapons/trident/tide_wave")),
      _furyWaves(CreatePool<WaveProjectileView>("powerups/weapons/trident/tide_wave_fury")) {}

// The shot is taken by value because the coroutine changes it and still reads it after its waits.
// Position, heading and lead are read once at the start, so the waves follow the line of the throw
// even if the hero turns or walks on meanwhile.
Task<> TideWardenTridentPresenter::Throw(ShootDto shot) {
    _playerHeroView.Attack();
    PlayShootSound();
    // This must come before the first Release: on a fury shot it raises damage and push-back in
    // place, and the trident and the waves are all released with the changed shot.
    IViewPool<WaveProjectileView>& waves = ProcessTideWardenWaves(shot) ? _furyWaves : _waves;
    const auto amount = static_cast<float>(shot.ProjectileAmount);
    const float lead = _playerHeroView.CharacterSpeed() / _settings.SpeedModifierFactor;
    const Vec2 heading = _playerHeroView.Direction();
    // With a hero speed of 4, a SpeedModifierFactor of 5 and a radius of 3, the lead is 0.8 and
    // the first pair starts 0.8 + 1 = 1.8 units ahead.
    const Vec2 firstPair = _playerHeroView.Position() + heading * (lead + shot.Radius * WaveHalfWidth);

    TideWardenTridentView& trident = Release(_tridents, _playerHeroView.Position(), shot);
    trident.SetRotation(_playerHeroView.CharacterPivot().Rotation());
    // The rotation has to be set first, since the view takes its flight direction from it. Not
    // awaited, so the trident flies while the waves are still to come.
    trident.AnimateTrident(shot.Radius + _settings.DistanceToMove + lead + _settings.DistanceToMoveIncremental * amount)
        .Forget();

    co_await _playerHeroView.HumanoidAnimation().AwaitAttackEnd(Side::Default);
    // The cooldown starts when the attack animation is over, without waiting for the volley below.
    _model.StartCooldown();
    const auto releasePair = [&](int index) {
        const Vec2 origin = firstPair + heading * (_settings.WavesShotIncrementalDistance * static_cast<float>(index));
        // Both waves of a pair start at the same point and run off at right angles to the heading,
        // in opposite directions.
        for (const float side : {-1.0f, 1.0f})
            Release(waves, origin, shot).SetMovementSpeed(heading.Perpendicular() * (side * shot.Speed));
    };
    // A WaveShotSpace of 6000 at speed 10 with 3 projectiles gives 6000 / 10 / 3 = 200
    // milliseconds, so 0.2 seconds between pairs.
    const float step = _settings.WaveShotSpace / shot.Speed / amount * SecondsPerMillisecond;
    co_await PacedVolley(shot.ProjectileAmount, step, releasePair);
}

bool TideWardenTridentPresenter::ProcessTideWardenWaves(ShootDto& shot) {
    // Shots fired without the effect are not counted.
    if (!HasUniqueEffect(UniqueEffectType::TideWardenWaves))
        return false;
    const float required = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::TideWardenWaves).value_or(0);
    // With a value of 3, two shots pass as normal and the third is a fury shot. A missing value
    // counts as 0 and makes each shot a fury shot, and a fraction is cut off, so 2.9 acts as 2.
    if (++_shotsSinceFury < static_cast<int>(required))
        return false;
    _shotsSinceFury = 0;
    shot.ProjectileDamage *= _settings.WavesDamageMultiplier;
    shot.PushBackForce += _settings.WavesPushBackForceMultiplier;
    return true;
}

TideWardenTridentEvolutionPresenter::TideWardenTridentEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionTrident),
      _breakers(CreatePool<WaveProjectileView>("powerups/weapons/trident/tide_wave_evolution")) {}

// Spreads the breakers evenly over the full circle, beginning with the hero's direction: 4
// projectiles go out at 0, 90, 180 and 270 degrees. Each starts a little away from the hero, along
// its own heading.
void TideWardenTridentEvolutionPresenter::Shoot(const ShootDto& shot) {
    const float step = 360.0f / static_cast<float>(shot.ProjectileAmount);
    for (int index = 0; index < shot.ProjectileAmount; ++index) {
        const Vec2 direction = _playerHeroView.Direction().Rotated(step * static_cast<float>(index));
        Release(_breakers, _playerHeroView.Position() + direction, shot).SetMovementSpeed(direction * shot.Speed);
    }
    PlayShootSound();
    _model.StartCooldown();
}

void InstallTrident(Container& container) {
    BindWeaponSettings<TideWardenSettings>(container, WeaponId::Trident);
    container.BindInterfacesAsSingleTo<TideWardenTridentPresenter>();
    container.BindInterfacesAsSingleTo<TideWardenTridentEvolutionPresenter>();
}

} // namespace brackwold
