/*
 * Spins the hero and fires pairs of bullets to both sides while the ultimate lasts. Switching on
 * fixes the shot, the spin and the delay between pairs from the stats of that moment, and
 * TickActive then spends them frame by frame. Switching off only has to give back the facing and
 * the aim, since the firing happens in TickActive.
 */
#include "game/run/player/ultimates/gunslinger/gunslinger_ultimate.h"

#include "base/random/ranges.h"
#include "engine/assets/config.h"
#include "game/app/audio/i_audio_service.h"
#include "game/powerups/shoot_dto.h"
#include "game/powerups/weapons/dual_pistols/i_pistol_bullets.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_stats_model.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/ultimates/hero_ultimate_presenter_base.h"

namespace brackwold {

namespace {

/// A lower cooldown stat moves the spin up its range, and the delay down.
struct BroadsideSettings {
    /// Degrees a second.
    FloatRange RotationSpeedRange;
    /// Seconds between two pairs of bullets.
    FloatRange DelayBetweenShotsRange;
    /// On a bullet's time of flight.
    float DurationMultiplier = 1;
    RECORD(BroadsideSettings, RotationSpeedRange, DelayBetweenShotsRange, DurationMultiplier);
};

class GunslingerUltimatePresenter final : public HeroUltimatePresenterBase {
    void Initialize() override {
        ChargeOnKills([this](const EnemyDamagedEvent& blow) { return IsWeaponHit(blow); });
    }

    void SetUltimateActive(bool isActive) override {
        TakeOverFacing(isActive);
        _animation.SetOverrideAim(isActive ? BoneMode::Follow : BoneMode::Override);
        if (!isActive)
            return;
        // Kept for the whole activation, so all its bullets share one duration and damage even if
        // stats change meanwhile.
        _shot = _weaponModel.CreateShotDto();
        _shot.Duration *= _settings.DurationMultiplier;
        _shot.ProjectileDamage *= SkillValue();
        const auto cooldown = static_cast<float>(_playerStats.Get(StatType::WeaponCooldown).Value());
        // The two ranges run in opposite directions. At a cooldown stat of 0.6, a spin range of
        // 180 to 540 gives 324 degrees a second, and a delay range of 0.1 to 0.3 gives 0.22
        // seconds.
        _rotationSpeed = _settings.RotationSpeedRange.Lerp(1 - cooldown);
        _delayBetweenShots = _settings.DelayBetweenShotsRange.Lerp(cooldown);
    }

    void TickActive(float seconds) override {
        if (_secondsToNextPair <= 0) {
            // Adding the delay, and not setting it, keeps the time by which a pair came late. With
            // a delay of 0.1 and frames of 0.06, the wait goes from 0 to 0.04, then to -0.02, and
            // the next pair starts from 0.08.
            _secondsToNextPair += _delayBetweenShots;
            Fire(Side::Right, _playerHeroView.Right());
            // Left is the opposite of the hero's right, so both directions turn with the spin. The
            // pair leaves before this frame's turn is applied.
            Fire(Side::Left, -_playerHeroView.Right());
            _audioService.PlaySfx(SfxClipType::DualPistols);
        }
        _secondsToNextPair -= seconds;
        SpinHero(_rotationSpeed * seconds);
        // Starts the attack again only once the last one has ended; starting it each frame would
        // keep it at its beginning.
        if (!_animation.WaitingToAttackEnd(Side::Ultimate))
            _animation.Attack(Side::Ultimate);
    }

    void Fire(Side hand, Vec2 direction) {
        _bullets.Fire(_playerHeroView.ShotPosition(hand), direction, _shot, _weaponModel.IsEvolved().Value());
    }

    const BroadsideSettings& _settings = Inject();
    const IPlayerStatsModel& _playerStats = Inject();
    IPistolBullets& _bullets = Inject();
    HumanoidAnimation& _animation = _playerHeroView.HumanoidAnimation();
    ShootDto _shot;
    float _rotationSpeed = 0;
    float _delayBetweenShots = 0;
    float _secondsToNextPair = 0;
};

} // namespace

void InstallGunslingerUltimate(Container& container) {
    BindConfig<BroadsideSettings>(container, "heroes/ultimates/broadside");
    BindUltimate<GunslingerUltimatePresenter>(container, HeroId::PirateGirlGunslinger);
}

} // namespace brackwold
