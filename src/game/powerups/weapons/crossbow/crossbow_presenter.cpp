/*
 * Runs two forms of the weapon with opposite cooldowns. The base form starts its cooldown as it
 * shoots, then looses its bolts one by one under a cap on those in flight. The evolution launches
 * its bolts once and keeps pointers to them; later shots pass them new numbers, and only a
 * withdrawal takes them back and starts the cooldown.
 */
#include "game/powerups/weapons/crossbow/crossbow_presenter.h"

#include "base/random/i_random.h"
#include "base/time/i_clock.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/crossbow/crossbow_projectile_views.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

/// How far from the hero the evolved bolts may appear.
constexpr float SpawnRadius = 3;

// The year is left out, so the day comes round each year in the time zone of the given date.
bool IsAprilFoolsDay(const DateTimeOffset& date) {
    constexpr int April = 4;
    return date.Month() == April && date.Day() == 1;
}

} // namespace

CrossbowPresenter::CrossbowPresenter()
    : WeaponPresenter(WeaponId::Crossbow),
      _bolts(CreatePool<CrossbowProjectileView>("powerups/weapons/crossbow/crossbow_bolt")) {}

void CrossbowPresenter::Shoot(const ShootDto& shot) {
    _model.StartCooldown();
    const Vec2 origin = _playerHeroView.Position();
    // The turns go on after this call, so they keep copies of the shot and the origin. All the
    // bolts leave from where the hero stood at the shot, even if the hero walks on.
    PacedTurns(AimedProjectiles(shot, "CrossbowPresenter"), UsualStep(), [this, shot, origin](int index) {
        return Loose(shot, origin, shot.ProjectileTargetsDirection[index]);
    }).Forget();
}

VolleyTurn CrossbowPresenter::Loose(const ShootDto& shot, Vec2 origin, Vec2 velocity) {
    // Spent bolts go before the count, or they would use up the cap. It also keeps a bolt that the
    // pool hands out again from being listed twice.
    std::erase_if(_inFlight, [](const auto& bolt) { return !bolt || !bolt->IsActive(); });
    if (velocity.IsZero() || std::ssize(_inFlight) >= _settings.MaxProjectiles)
        return VolleyTurn::Skipped;
    CrossbowProjectileView& bolt = Release(_bolts, origin, shot);
    bolt.SetMovementSpeed(velocity);
    _inFlight.emplace_back(bolt);
    PlayShootSound();
    return VolleyTurn::Released;
}

CrossbowEvolutionPresenter::CrossbowEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionCrossbow),
      _bolts(CreatePool<CrossbowEvolutionProjectileView>("powerups/weapons/crossbow/crossbow_bolt_evolution")) {}

void CrossbowEvolutionPresenter::Initialize() {
    WeaponPresenter::Initialize();
    OnMustWithdraw().Subscribe([this] { Withdraw(); }).AddTo(_disposer);
}

void CrossbowEvolutionPresenter::Shoot(const ShootDto& shot) {
    for (CrossbowEvolutionProjectileView* bolt : _projectiles)
        bolt->Initialize(shot);
    // The list is empty before the first launch and after a withdrawal. While the weapon must stay
    // withdrawn, a shot launches nothing.
    if (_projectiles.empty() && !MustWithdraw())
        Launch(shot);
}

void CrossbowEvolutionPresenter::Launch(const ShootDto& shot) {
    const Vec2 origin = _playerHeroView.Position() + _random.InsideUnitCircle() * SpawnRadius;
    for (int index = 0; index < _fixedProjectileCount; ++index) {
        CrossbowEvolutionProjectileView& bolt = Release(_bolts, origin, shot);
        // Set either way, since a bolt from the pool may still wear its last look. A bolt in the
        // air keeps its look past midnight.
        bolt.UseDvdVisual(IsAprilFoolsDay(_clock.LocalNow()));
        bolt.SetMovementSpeed(_random.Direction() * shot.Speed);
        _projectiles.push_back(&bolt);
        PlayShootSound();
    }
}

void CrossbowEvolutionPresenter::Withdraw() {
    // With no bolt out there is nothing to take back, and the cooldown must not start over.
    if (_projectiles.empty())
        return;
    // The list is emptied before the first bolt despawns, so nothing can reach a returned bolt
    // through it.
    for (CrossbowEvolutionProjectileView* bolt : std::exchange(_projectiles, {}))
        bolt->Despawn();
    _model.StartCooldown();
}

void InstallCrossbow(Container& container) {
    BindWeaponSettings<CrossbowSettings>(container, WeaponId::Crossbow);
    container.BindInterfacesAsSingleTo<CrossbowPresenter>();
    container.BindInterfacesAsSingleTo<CrossbowEvolutionPresenter>();
}

} // namespace brackwold
