/*
 * Combines staff strokes, forward waves and two counted bonuses in each shot. Strokes, waves and
 * the shield run as separate coroutines beside the cooldown, which starts at once. A volley count
 * shared by both bonuses decides when each is due, so they can fall on the same volley. The wave
 * and shield visuals are attached to the hero at first use and kept for later.
 */
#include "game/powerups/weapons/quarter_staff/monk_quarter_staff_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "game/app/audio/i_audio_service.h"
#include "game/meta/equipment/stats_formatter.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/quarter_staff/monk_settings.h"
#include "game/powerups/weapons/shared/slash_view.h"
#include "game/powerups/weapons/shared/wave_projectile_view.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/player/player_config.h"
#include "game/run/player/views/i_pushback_wave.h"

namespace brackwold {

namespace {

constexpr float SecondsBetweenStrokes = 0.1f;
constexpr int StrokeSounds = 2;
constexpr float WaveScatterDegrees = 5;
/// How much sooner each pair of waves follows than the first.
constexpr float HastePerPair = 0.5f;

} // namespace

MonkQuarterStaffPresenter::MonkQuarterStaffPresenter(WeaponId weaponId, TemplateRef stroke, TemplateRef frontWave)
    : WeaponPresenter(weaponId),
      _strokes(CreatePool<SlashView>(std::move(stroke))),
      _frontWaves(CreatePool<WaveProjectileView>(std::move(frontWave))) {}

void MonkQuarterStaffPresenter::Shoot(const ShootDto& shot) {
    // The ultimate starts the clock again when it ends.
    if (_chargedEffectModel.IsActive().Value())
        return;
    // Raised before the bonuses are checked, and not for shots skipped during the ultimate, so
    // those do not bring a bonus nearer.
    ++_shootCount;
    _playerHeroView.Attack();
    PacedVolley(shot.ProjectileAmount, SecondsBetweenStrokes, [this, shot](int index) {
        Strike(shot, index);
    }).Forget();
    if (TryProc(UniqueEffectType::MonkPressureWave, _settings.PressureWaveIntervalAmount))
        PlayPressureWave();
    if (TryProc(UniqueEffectType::MonkAirShield, _settings.AirShieldIntervalAmount))
        ActivateShield().Forget();
    ShootFrontWaves(shot).Forget();
    _model.StartCooldown();
}

void MonkQuarterStaffPresenter::Strike(const ShootDto& shot, int index) {
    SlashView& stroke = Release(_strokes, _playerHeroView.Position(), shot);
    // Parented to the hero's pivot so that the stroke moves and turns with the hero. The local
    // rotation is cleared afterwards, because it is relative to the new parent.
    stroke.GetNode().SetParent(&_playerHeroView.CharacterPivot(), true);
    stroke.GetNode().SetLocalRotation(0);
    stroke.Play(index % 2 == 0).Forget();
    _audioService.PlaySfx(SfxClipType::SwordShoot, _random.Next(0, StrokeSounds));
}

Task<> MonkQuarterStaffPresenter::ShootFrontWaves(ShootDto shot) {
    for (int index = 0; index < shot.ProjectileAmount; ++index) {
        const int pair = index / 2;
        // Only odd waves wait, so wave 2 leaves right after wave 1. Waves 1, 3 and 5 wait the full
        // delay, then 1/1.5 and 1/2 of it.
        if (index % 2 == 1)
            co_await AwaitSeconds(_playerConfig.RandomDelayWithinShoot / (1 + HastePerPair * static_cast<float>(pair)));
        else
            PlayShootSound();
        const Vec2 heading = _playerHeroView.Direction();
        // Pairs 0 to 3 start 0, 1, -2 and 3 units along the heading, which is read anew for each
        // wave.
        const Vec2 origin = _playerHeroView.Position() + heading * static_cast<float>(pair % 2 == 1 ? pair : -pair);
        const float scatter = _random.Range(-WaveScatterDegrees, WaveScatterDegrees);
        // The scatter bends the flight but not the starting point.
        Release(_frontWaves, origin, shot).SetMovementSpeed(heading.Rotated(scatter) * shot.Speed);
    }
}

// Tells whether the current volley is due for the skill, and announces it if so. An unlocked core
// skill replaces the default interval with its own value, cut to a whole number, but the unique
// effect is still required.
bool MonkQuarterStaffPresenter::TryProc(UniqueEffectType skill, int defaultInterval) {
    const std::optional<float> skillValue = _statModifierPool.UnlockedCoreSkillValue(skill);
    const int interval = skillValue ? static_cast<int>(*skillValue) : defaultInterval;
    // An interval of 4 is due on volleys 4, 8 and 12. Zero or less means never, and is ruled out
    // before the remainder is taken.
    if (!HasUniqueEffect(skill) || interval <= 0 || _shootCount % interval != 0)
        return false;
    Announce(StatsFormatter::ToUniqueEffectName(skill));
    return true;
}

void MonkQuarterStaffPresenter::PlayPressureWave() {
    if (!_pressureWave)
        _pressureWave = &AttachToHero("powerups/weapons/quarter_staff/pressure_wave").Require<IPushbackWave>();
    _pressureWave->Play().Forget();
}

Task<> MonkQuarterStaffPresenter::ActivateShield() {
    _playerShieldModel.ActivateShieldFor(_settings.AirShieldDuration);
    // Refills the time and learns whether an earlier call is still counting it down. If so, that
    // call's loop carries on with the new time and this one leaves, so a single loop runs at once.
    // With 2 seconds left of 5, the time returns to 5, not 7.
    if (std::exchange(_shieldSecondsLeft, _settings.AirShieldDuration) > 0)
        co_return;
    if (!_airShield)
        _airShield = &AttachToHero("powerups/weapons/quarter_staff/air_shield");
    _airShield->SetActive(true);
    // Also ends early if the weapon stops being active or the hero dies.
    while (_shieldSecondsLeft > 0 && _model.IsActive() && !_playerHealthModel.IsDead().Value()) {
        co_await NextFrame();
        _shieldSecondsLeft -= FrameLoop::Current().DeltaTime();
    }
    // An early end can leave time over, and the next call would take that for a running loop and
    // never show the shield.
    _shieldSecondsLeft = 0;
    _airShield->SetActive(false);
}

// Binds the same class twice, with separate templates for the strokes and waves of each weapon.
// The settings are bound under the plain staff's id.
void InstallQuarterStaff(Container& container) {
    BindWeaponSettings<MonkSettings>(container, WeaponId::QuarterStaff);
    container.BindInterfacesAsSingleTo<MonkQuarterStaffPresenter>(
        WeaponId::QuarterStaff, TemplateRef("powerups/weapons/quarter_staff/staff_stroke"),
        TemplateRef("powerups/weapons/quarter_staff/gust"));
    container.BindInterfacesAsSingleTo<MonkQuarterStaffPresenter>(
        WeaponId::EvolutionQuarterStaff, TemplateRef("powerups/weapons/quarter_staff/staff_stroke_evolution"),
        TemplateRef("powerups/weapons/quarter_staff/gust_evolution"));
}

} // namespace brackwold
