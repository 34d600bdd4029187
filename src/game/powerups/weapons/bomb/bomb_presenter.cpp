/*
 * Throws bombs at the aims of a shot, or for the evolution rockets that break up into plain bombs.
 * `Volley` filters the aims through `Targets` and paces the throws without waiting for them to
 * land, so the cooldown starts once the last is under way. Each `Throw` then follows its own
 * missile to the end of its blast.
 */
#include "game/powerups/weapons/bomb/bomb_presenter.h"

#include "base/random/i_random.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/weapons/bomb/bomb_projectile_view.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/player_config.h"

namespace brackwold {

namespace {

constexpr const char* PlainBomb = "powerups/weapons/bomb/bomb";
constexpr int BombsPerRocket = 3;
constexpr int RocketSound = 1;

} // namespace

BombPresenter::BombPresenter(WeaponId weaponId, const TemplateRef& missile)
    : WeaponPresenter(weaponId), _missiles(CreatePool<BombProjectileView>(missile)) {
    // A set `_shrapnel` is also how the other methods recognise the evolution.
    if (weaponId == WeaponId::EvolutionBomb)
        _shrapnel = &CreatePool<BombProjectileView>(PlainBomb);
}

Task<> BombPresenter::Volley(ShootDto shot) {
    const int amount = shot.ProjectileTargetsDirection.Count();
    // Rounds up: 7 aims make (7 + 2) / 3 = 3 rockets, and a single aim still makes one.
    const std::vector<Vec2> targets =
        Targets(shot, _shrapnel ? (amount + BombsPerRocket - 1) / BombsPerRocket : amount);
    co_await PacedVolley(static_cast<int>(targets.size()), UsualStep(),
                         [&](int index) { Throw(shot, targets[index]).Forget(); });
    _model.StartCooldown();
}

std::vector<Vec2> BombPresenter::Targets(const ShootDto& shot, int count) {
    const float spread = _playerConfig.RandomBombSpawnVariation;
    std::vector<Vec2> targets;
    Vec2 previous;
    for (int index = 0; index < count; ++index) {
        const Vec2 aim = shot.ProjectileTargetsDirection[index];
        if (aim.IsZero())
            continue;
        targets.push_back(aim);
        // Compares with the aim before scattering, so of three equal aims in a row the second and
        // third are moved. Equal aims with another between them stay as they are.
        if (aim == std::exchange(previous, aim))
            targets.back() += Vec2{_random.Range(-spread, spread), _random.Range(-spread, spread)};
    }
    return targets;
}

Task<> BombPresenter::Throw(ShootDto shot, Vec2 target) {
    _audioService.PlaySfx(SfxClipType::BombShoot, _shrapnel ? RocketSound : 0);
    co_await Release(_missiles, _playerHeroView.Position(), shot).ThrowAt(target);
    if (_shrapnel)
        SpawnShrapnel(shot, target);
}

void BombPresenter::SpawnShrapnel(ShootDto shot, Vec2 origin) {
    // Changes only this call's copy. At half the speed a bomb takes twice as long over the same
    // distance.
    shot.Speed /= 2;
    shot.StatusEffects.Remove(StatusEffectType::Burn);
    // Calls `ThrowAt` and not `Throw`, so these bombs do not burst into more.
    for (int index = 0; index < BombsPerRocket; ++index)
        Release(*_shrapnel, origin, shot).ThrowAt(origin + _random.InsideUnitCircle() * shot.Radius).Forget();
    PlayShootSound();
}

void InstallBomb(Container& container) {
    BindWeapon<BombPresenter>(container, WeaponId::Bomb, PlainBomb);
    BindWeapon<BombPresenter>(container, WeaponId::EvolutionBomb, "powerups/weapons/bomb/bomb_evolution");
}

} // namespace brackwold
