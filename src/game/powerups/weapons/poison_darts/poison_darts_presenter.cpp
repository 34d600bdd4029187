/*
 * Throws darts one after another, either in a fan about the hero's facing or, once evolved, in a
 * full ring. The fan starts its cooldown before the first dart and runs alongside it; the ring
 * starts it after the last dart has left, without waiting for the flights or clouds. Both read the
 * hero's position afresh for each dart.
 */
#include "game/powerups/weapons/poison_darts/poison_darts_presenter.h"

#include "base/random/i_random.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/poison_darts/poison_darts_evolution_view.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/player_config.h"

namespace brackwold {

namespace {

/// Seconds within which a whole ring leaves.
constexpr float RingSeconds = 0.5f;

} // namespace

PoisonDartsPresenter::PoisonDartsPresenter()
    : WeaponPresenter(WeaponId::PoisonDarts),
      _darts(CreatePool<PooledProjectileView>("powerups/weapons/poison_darts/poison_dart")) {}

void PoisonDartsPresenter::Shoot(const ShootDto& shot) {
    _model.StartCooldown();
    // The shot is captured by value because the volley goes on after this method returns.
    PacedVolley(shot.ProjectileAmount, UsualStep(), [this, shot](int index) { Throw(shot, index); }).Forget();
}

void PoisonDartsPresenter::Throw(const ShootDto& shot, int index) {
    Vec2 origin = _playerHeroView.Position();
    // A lone dart leaves from the hero's exact position, while darts of a larger volley are
    // scattered a little.
    if (shot.ProjectileAmount > 1)
        origin += _random.InsideUnitCircle() * _playerConfig.RandomProjectileSpawnVariation;
    // The dart's angle counts clockwise and the facing counter-clockwise, hence the subtraction.
    const int heading = _playerHeroView.CharacterMovementAngle() - DartAngle(index, shot.ProjectileAmount);

    PooledProjectileView& dart = Release(_darts, origin, shot);
    dart.SetLocalScale(_bigDartsActive ? _settings.BigDartsSize : 1);
    dart.SetMovementSpeed(Vec2::Up().Rotated(static_cast<float>(heading)) * shot.Speed);
    PlayShootSound();
}

int PoisonDartsPresenter::DartAngle(int index, int amount) const {
    const bool rear = HasUniqueEffect(UniqueEffectType::PoisonDartsRear);
    const bool front = HasUniqueEffect(UniqueEffectType::PoisonDartsFront);
    // With neither effect or with both, darts alternate between front and back. With just one, the
    // whole volley goes that way, and the two darts of a pair share a heading.
    const bool isBackwards = rear == front ? index % 2 == 1 : rear;
    const int pair = index / 2;
    // Cut to whole degrees. A spread of 90 over 6 darts gives pairs 0, 1 and 2 offsets of 0, 30
    // and 60, so alternating darts get 0, 180, 30, 210, -60 and 120.
    const auto offset =
        static_cast<int>(_settings.AngleSpread / static_cast<float>(amount) * static_cast<float>(2 * pair));
    return (isBackwards ? 180 : 0) + (pair % 2 == 1 ? offset : -offset);
}

PoisonDartsEvolutionPresenter::PoisonDartsEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionPoisonDarts),
      _darts(CreatePool<PoisonDartsEvolutionView>("powerups/weapons/poison_darts/poison_dart_evolution")) {}

Task<> PoisonDartsEvolutionPresenter::Volley(ShootDto shot) {
    const auto amount = static_cast<float>(shot.ProjectileAmount);
    co_await PacedVolley(shot.ProjectileAmount, RingSeconds / amount, [&](int index) {
        // Measured from straight up, not from the hero's facing. Ten darts leave 36 degrees and
        // 0.05 seconds apart.
        const Vec2 direction = Vec2::Up().Rotated(-360 * static_cast<float>(index) / amount);
        Release(_darts, _playerHeroView.Position(), shot).AnimateShoot(direction * _settings.EvolutionRadius).Forget();
        PlayShootSound();
    });
    _model.StartCooldown();
}

void InstallPoisonDarts(Container& container) {
    // These settings serve the evolution as well.
    BindWeaponSettings<PoisonDartsSettings>(container, WeaponId::PoisonDarts);
    container.BindInterfacesAsSingleTo<PoisonDartsPresenter>();
    container.BindInterfacesAsSingleTo<PoisonDartsEvolutionPresenter>();
}

} // namespace brackwold
