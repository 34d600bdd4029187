/*
 * Spreads the discs of a throw over both hands and a fan of angles, then starts the cooldown at
 * once. The evolution makes the same throw first and then tends a lasting set of free discs, which
 * it tops up to the set number, restarts where they were hidden, and refreshes with the strength
 * of the newest shot. Those discs stay in its list while hidden, so a withdrawal does not lose
 * them.
 */
#include "game/powerups/weapons/chrono_discs/chrono_discs_presenter.h"

#include "base/random/i_random.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/chrono_discs/chrono_disc_views.h"
#include "game/powerups/weapons/chrono_discs/chrono_discs_settings.h"
#include "game/powerups/weapons/chrono_discs/clockwork_mage_time_bomb_presenter.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

/// The fan widens by a step with each ring of discs: one to the front and one to the back, on both sides.
constexpr int DiscsPerRing = 4;
// The free discs start at a random point no farther than this from the hero.
constexpr float FreeDiscSpawnRadius = 3;

/// In steps of the fan, anticlockwise: 0 0, -1 1 1 -1, -2 2 2 -2 and so on.
int FanSteps(int index) {
    // The 2 makes the innermost ring half as large: indices 0 and 1 fall in ring 0, 2 to 5 in ring
    // 1, and 6 to 9 in ring 2.
    const int ring = (index + 2) / DiscsPerRing;
    const bool isLeft = index % 2 == 0;
    const bool isEvenPair = index / 2 % 2 == 0;
    // The two discs of a pair get opposite signs. As their hands point opposite ways, both tilt to
    // the same side of the hero.
    return isLeft == isEvenPair ? ring : -ring;
}

} // namespace

ChronoDiscsPresenter::ChronoDiscsPresenter(WeaponId weaponId, TemplateRef disc)
    : WeaponPresenter(weaponId), _discs(CreatePool<ChronoDiscProjectileView>(std::move(disc))) {}

void ChronoDiscsPresenter::Shoot(const ShootDto& shot) {
    _playerHeroView.Attack();
    // More discs make a finer fan: a spread of 40 degrees gives steps of 20 for 8 discs and 10 for
    // 16. The step counts the amount before it is rounded down to pairs.
    const float step = _settings.MaxSpread * DiscsPerRing / static_cast<float>(shot.ProjectileAmount);
    const int amount = shot.ProjectileAmount - (_settings.OnlyGainProjectileOn2 ? shot.ProjectileAmount % 2 : 0);
    // The cap holds for the reach alone; the size of a disc below still grows with the full
    // radius.
    const Vec2 toTheRight = _playerHeroView.Right() * std::min(shot.Radius, _settings.MaxRadius);
    for (int index = 0; index < amount; ++index) {
        const bool isLeft = index % 2 == 0;
        const Vec2 way = (isLeft ? -toTheRight : toTheRight).Rotated(step * static_cast<float>(FanSteps(index)));
        // The time of each way does not depend on the reach, so a disc thrown farther flies
        // faster.
        Release(_discs, _playerHeroView.ShotPosition(isLeft ? Side::Left : Side::Right), shot)
            .Shoot(way, shot.Radius * _settings.DiscSizeFactor, _settings.BaseSpeed / shot.Speed);
    }
    _audioService.PlaySfxRandom(ShootSound(shot.WeaponId));
    _model.StartCooldown();
}

ChronoDiscsEvolutionPresenter::ChronoDiscsEvolutionPresenter()
    : ChronoDiscsPresenter(WeaponId::EvolutionChronoDiscs, "powerups/weapons/chrono_discs/chrono_disc_evolution"),
      _freeDiscPool(
          CreatePool<ChronoDiscEvolutionRandomProjectileView>("powerups/weapons/chrono_discs/chrono_disc_free")) {}

void ChronoDiscsEvolutionPresenter::Initialize() {
    // The base class must set itself up first, as the subscription builds on it.
    ChronoDiscsPresenter::Initialize();
    const auto hideFreeDiscs = [this] {
        for (ChronoDiscEvolutionRandomProjectileView* disc : _freeDiscs)
            disc->Deactivate();
    };
    OnMustWithdraw().Subscribe(hideFreeDiscs).AddTo(_disposer);
}

void ChronoDiscsEvolutionPresenter::Shoot(const ShootDto& shot) {
    ChronoDiscsPresenter::Shoot(shot);
    ShootRandomProjectiles(shot);
}

void ChronoDiscsEvolutionPresenter::ShootRandomProjectiles(ShootDto shot) {
    // The shot is a copy, so this speed is for the free discs only. A shot speed of 1.5, a base
    // speed of 2 and a factor of 2 give 6.
    shot.Speed *= _settings.BaseSpeed * _settings.RandomDiscSpeedFactor;
    const bool isEnlarged = HasUniqueEffect(UniqueEffectType::ChronoDiscsFlyingDiscIncrease);
    // The effect is looked up at each shot, so discs already in flight grow once it is unlocked.
    const float size = shot.Radius * _settings.DiscSizeFactor * (isEnlarged ? 1 + _settings.DiscSizeIncrease : 1);
    const Vec2 start = _playerHeroView.Position() + _random.InsideUnitCircle() * FreeDiscSpawnRadius;
    while (std::ssize(_freeDiscs) < _settings.RandomDiscCount)
        _freeDiscs.push_back(&_freeDiscPool.Spawn(start));
    for (ChronoDiscEvolutionRandomProjectileView* disc : _freeDiscs) {
        // Only a hidden disc gets a new place and heading; the others fly on from where they are.
        if (!disc->IsActive()) {
            disc->SetPosition(start);
            disc->SetMovementSpeed(_random.Direction() * shot.Speed);
        }
        // Halved because the disc is drawn at a radius of 1: a diameter of 1.5 needs a scale of
        // 0.75.
        disc->SetLocalScale(size / 2);
        disc->Initialize(shot);
    }
}

void InstallChronoDiscs(Container& container) {
    BindWeaponSettings<ChronoDiscsSettings>(container, WeaponId::ChronoDiscs);
    BindWeapon<ChronoDiscsPresenter>(container, WeaponId::ChronoDiscs, "powerups/weapons/chrono_discs/chrono_disc");
    container.BindInterfacesAsSingleTo<ChronoDiscsEvolutionPresenter>();
    container.BindInterfacesAsSingleTo<ClockworkMageTimeBombPresenter>();
}

} // namespace brackwold
