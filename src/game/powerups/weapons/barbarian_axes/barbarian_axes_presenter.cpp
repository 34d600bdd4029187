/*
 * Swings the Barbarian's axes and sends out the ghost wolves of their evolution. Each volley of
 * the axes counts down to the next change between calm and fury, and then swings its pairs in the
 * colour of the state it ends up in. The evolution subscribes to the axes' volleys and fires on
 * some of them, so it depends on that weapon shooting. The fury itself is a toggleable effect held
 * by the stat modifier pool; this code only switches it and reads it back.
 */
#include "game/powerups/weapons/barbarian_axes/barbarian_axes_presenter.h"

#include "game/app/audio/i_audio_service.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/shared/pooled_projectile_view.h"
#include "game/powerups/weapons/shared/slash_view.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float SecondsBetweenPairs = 0.03f;
/// Each pair is this much narrower than the last, and after so many the widths repeat.
constexpr float NarrowingPerPair = 0.2f;
// The widths run 1, 0.8, 0.6, 0.4 and then 1 again. Both constants belong together: at this step a
// sixth width would be 0.
constexpr int PairWidths = 4;
constexpr int VolleysPerPack = 2;

} // namespace

BarbarianAxesPresenter::BarbarianAxesPresenter()
    : WeaponPresenter(WeaponId::BarbarianAxes),
      _axes(CreatePool<SlashView>("powerups/weapons/barbarian_axes/axe_swing")) {}

void BarbarianAxesPresenter::Initialize() {
    using enum UniqueEffectType;
    WeaponPresenter::Initialize();
    if (HasUniqueEffect(BarbarianUnleashedFury)) {
        _unleashedFuryEffect = _statModifierPool.ToggleableUniqueEffects().GetValue(BarbarianUnleashedFury);
        // `SetUnleashedFuryActive` refills the count only when the state changes, so the first
        // count has to be set here.
        _unleashedFuryHitsLeft = CalmVolleys();
        // Death ends a running fury, which also starts a full calm count.
        _playerHealthModel.IsDead().IfTrue().Subscribe([this] { SetUnleashedFuryActive(false); }).AddTo(_disposer);
    }
    if (HasUniqueEffect(BarbarianMasterOfRage)) {
        _runModifiers.AnyRageEffectsActive()
            .Subscribe([this](bool isRaging) { _statModifierPool.ToggleUniqueEffect(BarbarianMasterOfRage, isRaging); })
            .AddTo(_disposer);
    }
}

void BarbarianAxesPresenter::Shoot(const ShootDto& shot) {
    // The volley that brings the count to 0 already has the new state. With 10 calm and 3 furious
    // volleys, the first fury covers volleys 10 to 12, and volley 13 is calm again.
    if (_unleashedFuryEffect && --_unleashedFuryHitsLeft <= 0)
        SetUnleashedFuryActive(!IsFurious());
    const Color color = IsFurious() ? _settings.RageAxeProjectileColor : _settings.DefaultAxeProjectileColor;
    _model.StartCooldown();
    _playerHeroView.Attack();
    // Captures by value, since later pairs swing after this call has returned. They keep the
    // colour chosen here even if the fury ends in between.
    PacedVolley(shot.ProjectileAmount, SecondsBetweenPairs, [this, shot, color](int index) {
        SwingPair(shot, index, color);
    }).Forget();
}

void BarbarianAxesPresenter::SwingPair(const ShootDto& shot, int index, Color color) {
    const Node& pivot = _playerHeroView.CharacterPivot();
    const float width = 1 - NarrowingPerPair * static_cast<float>(index % PairWidths);
    // One axe goes to each side of the pivot, half a radius ahead and half a radius across.
    for (const float side : {1.0f, -1.0f}) {
        SlashView& axe =
            Release(_axes, pivot.Position() + (pivot.Up() + pivot.Right() * side) * (shot.Radius / 2), shot);
        axe.SetRotation(pivot.Rotation());
        axe.SetColor(color);
        axe.Play(side > 0).Forget();
        axe.SetLocalScale(Vec2{width, 1} * shot.Radius);
    }
    _audioService.PlaySfx(SfxClipType::BarbarianAxes);
}

bool BarbarianAxesPresenter::IsFurious() const {
    return _unleashedFuryEffect && _unleashedFuryEffect->Enabled().Value();
}

void BarbarianAxesPresenter::SetUnleashedFuryActive(bool isActive) {
    // Leaves a running count untouched when nothing changes. It also covers a null effect, which
    // counts as calm, so a call to calm down returns before the pointer is used.
    if (isActive == IsFurious())
        return;
    _unleashedFuryEffect->SetEnabled(isActive);
    _unleashedFuryHitsLeft = isActive ? FuriousVolleys() : CalmVolleys();
}

// An unlocked core skill replaces the configured number, with its fraction cut off, so 7.9 gives 7
// volleys.
int BarbarianAxesPresenter::CalmVolleys() const {
    const std::optional<float> skill =
        _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::BarbarianUnleashedFury);
    return skill ? static_cast<int>(*skill) : _settings.UnleashedFuryHitsRequired;
}

int BarbarianAxesPresenter::FuriousVolleys() const {
    const bool rampages = HasUniqueEffect(UniqueEffectType::BarbarianWildRampage);
    return _settings.UnleashedFuryHitsActive + (rampages ? _settings.WildRampageHitsIncrease : 0);
}

BarbarianAxesEvolutionPresenter::BarbarianAxesEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionBarbarianAxes),
      _wolves(CreatePool<PooledProjectileView>("powerups/weapons/barbarian_axes/ghost_wolf")) {}

void BarbarianAxesEvolutionPresenter::Initialize() {
    const auto countVolley = [this] {
        // The order of the test matters: while the evolution is inactive the increment is not
        // reached, so volleys from that time do not count towards a pack.
        if (_model.IsActive() && ++_volleys % VolleysPerPack == 0)
            Shoot(_model.CreateShotDto());
    };
    _powerUpsPool.Weapon(WeaponId::BarbarianAxes).OnShoot().Subscribe(countVolley).AddTo(_disposer);
}

// Starts no cooldown, because the packs are timed by the axes' volleys. The wolves' lifetime comes
// from the settings and replaces the shot's duration.
void BarbarianAxesEvolutionPresenter::Shoot(const ShootDto& shot) {
    ShootDto run = shot;
    run.Duration = _settings.LifeSeconds;
    for (const float angle : _settings.Angles) {
        PooledProjectileView& wolf = Release(_wolves, _playerHeroView.Position(), run);
        wolf.SetLocalScale(run.Radius);
        wolf.SetMovementSpeed(_playerHeroView.Direction().Rotated(angle) * _settings.Speed);
    }
}

void InstallBarbarianAxes(Container& container) {
    BindWeaponSettings<BarbarianSettings>(container, WeaponId::BarbarianAxes);
    BindWeaponSettings<GhostWolfSettings>(container, WeaponId::EvolutionBarbarianAxes);
    container.BindInterfacesAsSingleTo<BarbarianAxesPresenter>();
    container.BindInterfacesAsSingleTo<BarbarianAxesEvolutionPresenter>();
}

} // namespace brackwold
