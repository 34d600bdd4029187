/*
 * Fires the staff's two forms, each as a paced volley that starts the cooldown only when it is
 * through. Fireballs scatter about the hero's facing, while meteors drop at random points around
 * the hero. Apart from the volleys, the plain staff may listen for deaths and leave burning ground
 * behind.
 */
#include "game/powerups/weapons/fire_staff/fire_staff_presenter.h"

#include "base/math/positions.h"
#include "base/random/i_random.h"
#include "game/enemies/i_enemy_model.h"
#include "game/powerups/areas/i_burning_area_spawner.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/fire_staff/fire_staff_meteor_view.h"
#include "game/powerups/weapons/fire_staff/fire_staff_projectile_view.h"
#include "game/powerups/weapons/fire_staff/fire_staff_settings.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float FireballsPerSpread = 3;
constexpr float MeteorRange = 10;

} // namespace

FireStaffPresenter::FireStaffPresenter()
    : WeaponPresenter(WeaponId::FireStaff),
      _fireballs(CreatePool<FireStaffProjectileView>("powerups/weapons/fire_staff/fire_staff_ball")) {}

void FireStaffPresenter::Initialize() {
    WeaponPresenter::Initialize();
    // Read once. Without the skill nothing is subscribed, and deaths cost no work here.
    const auto multiplier = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::FireWizardScorchedEarth);
    if (!multiplier)
        return;
    _events.OnEnemyDied()
        .Filter([](const EnemyDiedEvent& death) { return death.EnemyModel->IsBurning(); })
        .Subscribe([this, multiplier](const EnemyDiedEvent& death) { ScorchEarth(death.Position, *multiplier); })
        .AddTo(_disposer);
}

void FireStaffPresenter::ScorchEarth(Vec2 position, float damageMultiplier) {
    const StatusEffectData& effect = _settings.ScorchedEarthEffect;
    // The weapon's damage and area are taken at the moment of the death, so later upgrades count.
    // A multiplier of 0.5 on a damage of 40 burns for 20.
    const float damage = damageMultiplier * _model.GetCurrentEffectValue(StatType::WeaponDamage);
    _burningAreaSpawner.Spawn(position, WeaponId::FireStaff, _model.GetCurrentEffectValue(StatType::WeaponArea),
                              StatusEffectDto::Burn(damage, effect.Duration, effect.Cooldown, effect.EffectChance),
                              true);
}

// Takes the shot by value, as the task outlives the call to Shoot that started it.
Task<> FireStaffPresenter::Volley(ShootDto shot) {
    _playerHeroView.Attack();
    // With 10 degrees a spread and a maximum of 25, six fireballs scatter up to 20 degrees to
    // either side, and nine up to 25 instead of 30.
    const float spread = std::min(_settings.MaxAngleSpread, static_cast<float>(shot.ProjectileAmount) /
                                                                FireballsPerSpread * _settings.AngleSpread);
    co_await PacedVolley(shot.ProjectileAmount, _settings.DelayBetweenProjectiles, [&](int) {
        // The facing is read for each fireball, so a volley follows a hero who turns. Truncation
        // leaves whole degrees.
        const Vec2 direction = _playerHeroView.Direction().Rotated(std::trunc(_random.Range(-spread, spread)));
        Release(_fireballs, _playerHeroView.ShotPosition(), shot).SetMovementSpeed(direction * shot.Speed);
        PlayShootSound();
    });
    _model.StartCooldown();
}

FireStaffEvolutionPresenter::FireStaffEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionFireStaff),
      _meteors(CreatePool<FireStaffMeteorView>("powerups/weapons/fire_staff/fire_staff_meteor")) {}

Task<> FireStaffEvolutionPresenter::Volley(ShootDto shot) {
    _playerHeroView.Attack();
    co_await PacedVolley(shot.ProjectileAmount, _settings.EvolutionDelayBetweenProjectiles, [&](int) {
        // Centred on where the hero is at each drop. The meteor's task is let go, so the next one
        // does not wait for it to land.
        Release(_meteors, _playerHeroView.Position() + InsideUnitBall(_random) * MeteorRange, shot).Shoot().Forget();
    });
    _model.StartCooldown();
}

void InstallFireStaff(Container& container) {
    // Bound once, under the plain staff's id. Both presenters inject these settings.
    BindWeaponSettings<FireStaffSettings>(container, WeaponId::FireStaff);
    container.BindInterfacesAsSingleTo<FireStaffPresenter>();
    container.BindInterfacesAsSingleTo<FireStaffEvolutionPresenter>();
}

} // namespace brackwold
