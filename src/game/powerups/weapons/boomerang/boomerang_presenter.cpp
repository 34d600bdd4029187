/*
 * Throws boomerangs that fly out and return, with one class for both the base weapon and the
 * evolution. `Shoot` limits the radius and then splits: the base weapon's cooldown runs alongside
 * its volley, while the evolution's starts after it. Both use `Volley` for the throwing, and the
 * evolution may also lay a ring of fire where its boomerangs turn.
 */
#include "game/powerups/weapons/boomerang/boomerang_presenter.h"

#include "base/tasks/waits.h"
#include "game/powerups/areas/i_burning_area_spawner.h"
#include "game/powerups/weapon_settings.h"
#include "game/run/player/i_player_hero.h"

#include <numbers>

namespace brackwold {

namespace {

constexpr float MaxRadius = 10;
constexpr float VolleySeconds = 0.3f;
constexpr float EvolvedVolleySeconds = 0.2f;
/// The evolved boomerangs fly each leg in two thirds of the time that their base speed gives.
constexpr float EvolvedLegShare = 2.0f / 3;

} // namespace

BoomerangPresenter::BoomerangPresenter(WeaponId weaponId, const TemplateRef& boomerang)
    : WeaponPresenter(weaponId), _boomerangs(CreatePool<ReturningProjectileView>(boomerang)) {}

void BoomerangPresenter::Shoot(const ShootDto& aimed) {
    ShootDto shot = aimed;
    shot.Radius = std::min(shot.Radius, MaxRadius);
    if (shot.WeaponId == WeaponId::EvolutionBoomerang) {
        ShootEvolved(shot).Forget();
        return;
    }
    _model.StartCooldown();
    Volley(shot, _settings.Flight, VolleySeconds).Forget();
}

Task<> BoomerangPresenter::ShootEvolved(ShootDto shot) {
    // Without the knockback effect the push is removed from this volley's copy of the shot.
    if (!_knockbackActive)
        shot.PushBackForce = 0;
    ReturningFlight flight = _settings.EvolutionFlight;
    flight.BaseSpeed *= EvolvedLegShare;
    // The radius has to be above 0, because `SpawnBurningArea` divides by half of it. The delay
    // comes from the same `flight` that the boomerangs get, so the two stay in step.
    if (_fieryWhirlwindActive && _settings.FieryWhirlwindBurnRadius > 0)
        SpawnBurningArea(_playerHeroView.Position(), shot, flight.LegSeconds(shot)).Forget();
    co_await Volley(shot, flight, EvolvedVolleySeconds);
    _model.StartCooldown();
}

Task<> BoomerangPresenter::Volley(ShootDto shot, ReturningFlight flight, float seconds) {
    const Vec2 origin = _playerHeroView.Position();
    const int count = AimedProjectiles(shot, "BoomerangPresenter");
    // The volley takes about the same time however many are thrown: 3 boomerangs in 0.3 seconds
    // leave 0.1 seconds between them.
    co_await PacedVolley(count, seconds / static_cast<float>(count), [&](int index) {
        ReturningProjectileView& boomerang = Release(_boomerangs, origin, shot);
        boomerang.SetLocalScale(_whirlingBladesActive ? _settings.WhirlingBladesScale : 1);
        boomerang.AnimateShoot(shot.ProjectileTargetsDirection[index], flight).Forget();
        PlayShootSound();
    });
}

Task<> BoomerangPresenter::SpawnBurningArea(Vec2 centre, ShootDto shot, float outSeconds) {
    // `centre` was taken at the launch, so the ring appears around that spot even if the hero has
    // moved on.
    co_await AwaitSeconds(outSeconds);
    const StatusEffectDto burn = _settings.FieryWhirlwindStatusEffect.ToDto(shot.ProjectileDamage);
    const float radius = _settings.FieryWhirlwindBurnRadius;
    const float circumference = 2 * std::numbers::pi_v<float> * shot.Radius;
    // Puts the areas no more than half a burn radius apart along the circle, so that neighbours
    // overlap. A shot radius of 10 and a burn radius of 2 give 62.8 / 1, rounded up to 63 areas.
    const auto count = static_cast<int>(std::ceil(circumference / (radius / 2)));
    for (int index = 0; index < count; ++index) {
        const Vec2 direction = Vec2::FromAngle(360 * static_cast<float>(index) / static_cast<float>(count));
        _burningAreaSpawner.Spawn(centre + direction * shot.Radius, shot.WeaponId, radius, burn, false);
    }
}

void InstallBoomerang(Container& container) {
    // Both weapons inject this one settings type, which holds the flights of each, so a single
    // binding serves them.
    BindWeaponSettings<BoomerangSettings>(container, WeaponId::Boomerang);
    BindWeapon<BoomerangPresenter>(container, WeaponId::Boomerang, "powerups/weapons/boomerang/boomerang");
    BindWeapon<BoomerangPresenter>(container, WeaponId::EvolutionBoomerang,
                                   "powerups/weapons/boomerang/boomerang_evolution");
}

} // namespace brackwold
