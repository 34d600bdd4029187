/*
 * Turns each shot into a timed run of salvos. Shoot starts Volley, which settles the pellets,
 * effects and spread once, has FireSalvo release a fan for each salvo, and hands the clock back at
 * the end. The pellets carry Volley's altered copy of the shot. The dead zone mark is set up
 * apart, in Initialize.
 */
#include "game/powerups/weapons/shotgun/shotgun_presenter.h"

#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shotgun/shotgun_evolution_presenter.h"
#include "game/powerups/weapons/shotgun/shotgun_evolution_projectile_view.h"
#include "game/powerups/weapons/shotgun/shotgun_projectile_view.h"
#include "game/powerups/weapons/shotgun/shotgun_settings.h"
#include "game/powerups/weapons/shotgun/shotgun_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

ShotgunPresenter::ShotgunPresenter()
    : WeaponPresenter(WeaponId::Shotgun),
      _pellets(CreatePool<ShotgunProjectileView>("powerups/weapons/shotgun/pellet")) {}

void ShotgunPresenter::Initialize() {
    WeaponPresenter::Initialize();
    if (_settings.DeadZoneRangeVisibility && HasUniqueEffect(UniqueEffectType::BigGameHunterDeadZone))
        MarkDeadZone();
}

void ShotgunPresenter::MarkDeadZone() {
    ShotgunView& mark = AttachToHero("powerups/weapons/shotgun/dead_zone").Require<ShotgunView>();
    const auto resize = [this, &mark](double area) {
        // Volley adds the same constant to the shot's radius, so the two must change together for
        // the mark to fit the zone.
        mark.UpdateRange(_settings.AreaIncreaseConstant + static_cast<float>(area));
    };
    _model.Stats().GetValue(StatType::WeaponArea)->Current().Subscribe(resize).AddTo(_disposer);
}

Task<> ShotgunPresenter::Volley(ShootDto shot) {
    constexpr UniqueEffectType Skill = UniqueEffectType::BigGameHunterScattershot;
    ++_shotCount;
    // A frequency of 5 widens shots 5, 10 and so on; 0 turns this off and must not reach the
    // modulo. The wide spread needs no skill, but the stun and the extra pellets do.
    const bool scatters = _settings.ScattershotFrequency > 0 && _shotCount % _settings.ScattershotFrequency == 0;
    auto pellets = static_cast<float>(_settings.RoundsPerShot);
    if (scatters && HasUniqueEffect(Skill)) {
        shot.StatusEffects.Add(StatusEffectDto::Stun(_settings.ScattershotStunDuration, 1));
        // An unlocked value replaces the setting. With 5 rounds and a value of 0.5 this makes 7.5,
        // cut to 7 when fired.
        pellets *= 1 + _statModifierPool.UnlockedCoreSkillValue(Skill).value_or(_settings.ScattershotMultiplier);
    }
    shot.Radius += _settings.AreaIncreaseConstant;

    for (int salvo = 0; salvo < shot.ProjectileAmount; ++salvo) {
        FireSalvo(shot, static_cast<int>(pellets), scatters ? _settings.ScattershotSpread : _settings.Spread);
        // It also waits after the last salvo, so the cooldown starts one delay later.
        co_await AwaitSeconds(_settings.ShotDelay / shot.Speed);
    }
    _model.StartCooldown();
}

void ShotgunPresenter::FireSalvo(const ShootDto& shot, int pellets, const ShotgunSpread& spread) {
    constexpr int PelletsPerRank = 4;
    _playerHeroView.Attack();
    const Vec2 muzzle = _playerHeroView.ShotPosition();
    const Vec2 ahead = _playerHeroView.Direction();
    for (int index = 0; index < pellets; ++index) {
        const float side = index % 2 == 0 ? 1 : -1;
        // Pellet 0 has rank 0 and no steps, so it leaves the muzzle dead ahead. The others
        // alternate sides: at an angle of 5 degrees, pellets 1 to 4 turn by -5, 5, -10 and 10.
        // They share rank 1, and 5 to 8 have rank 2, which scatters their starting points further.
        const int rank = (index + PelletsPerRank - 1) / PelletsPerRank;
        const int steps = (index + 1) / 2;
        const Vec2 sideways = ahead.Perpendicular() * (side * spread.MaxOffset.X * _random.Value());
        const Vec2 lengthwise = ahead * _random.Range(-spread.MaxOffset.Y, spread.MaxOffset.Y);
        const float size = 1 + _random.Range(-_settings.MaxRandomSize, _settings.MaxRandomSize);
        Release(_pellets, muzzle + (sideways + lengthwise) * static_cast<float>(rank), shot)
            .Shoot(ahead.Rotated(side * static_cast<float>(steps) * spread.OffsetAngle), size);
    }

    if (!_muzzleFlash)
        _muzzleFlash = &AttachToHero("powerups/weapons/shotgun/muzzle_flash").Require<ParticleEmitter>();
    _muzzleFlash->SetPosition(muzzle);
    // The flash follows the hero without turning, so it needs the angle at each salvo.
    _muzzleFlash->SetRotation(ahead.Angle());
    _muzzleFlash->Play();
    PlayShootSound();
}

void InstallShotgun(Container& container) {
    BindWeaponSettings<ShotgunSettings>(container, WeaponId::Shotgun);
    BindWeaponSettings<ShotgunEvolutionProjectileSettings>(container, WeaponId::EvolutionShotgun);
    container.BindInterfacesAsSingleTo<ShotgunPresenter>();
    container.BindInterfacesAsSingleTo<ShotgunEvolutionPresenter>();
}

} // namespace brackwold
