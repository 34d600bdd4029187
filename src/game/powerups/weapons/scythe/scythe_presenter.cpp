/*
 * Runs the scythe and its evolution, whose cooldowns start only when the hero's swing or the spin
 * is over. The scythe waits for the swing's moment of attack, lets its sweeps run on their own and
 * then waits for the swing to end. Its shadow step runs beside this, on a timer that Tick counts
 * down. The evolution hands its shot to one view on the hero and waits for that view to go
 * inactive.
 */
#include "game/powerups/weapons/scythe/scythe_presenter.h"

#include "base/frame/frame_loop.h"
#include "base/random/i_random.h"
#include "base/tasks/waits.h"
#include "engine/particles/particle_emitter.h"
#include "game/app/audio/i_audio_service.h"
#include "game/localisation/script_localization.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/powerups/weapon_settings.h"
#include "game/powerups/weapons/scythe/scythe_evolution_view.h"
#include "game/powerups/weapons/scythe/scythe_projectile_view.h"
#include "game/run/player/animation/humanoid_animation.h"
#include "game/run/player/i_player_charged_effect_model.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

namespace {

constexpr float ExtraRadius = 0.6f;
constexpr float SmallestWake = 0.7f;

} // namespace

ScythePresenter::ScythePresenter()
    : WeaponPresenter(WeaponId::Scythe),
      _sweeps(CreatePool<ScytheProjectileView>("powerups/weapons/scythe/scythe_sweep")),
      _shadowStepParticles(AttachToHero("powerups/weapons/scythe/shadow_step").Require<ParticleEmitter>()) {}

Task<> ScythePresenter::Attack(ShootDto shot) {
    HumanoidAnimation& animation = _playerHeroView.HumanoidAnimation();
    _playerHeroView.Attack();
    shot.Radius += ExtraRadius;
    TryToProcShadowStep();
    co_await animation.AwaitAttackNow(Side::Default);
    // Not awaited, so the cooldown depends on the swing alone, and a long volley may still be
    // running when it starts.
    ShotProjectiles(shot).Forget();
    co_await animation.AwaitAttackEnd(Side::Default);
    _model.StartCooldown();
}

Task<> ScythePresenter::ShotProjectiles(ShootDto shot) {
    // A doubled volley halves the step, say from 0.2 seconds to 0.1, so twice the sweeps take
    // about as long. The ultimate's delay replaces either one and is not halved.
    const float usualStep = _settings.ProjectileDelay / (shot.ProjectileAmountWasDoubled ? 2.0f : 1.0f);
    const float step = _chargedEffectModel.IsActive().Value() ? _settings.ProjectileDelayUltimate : usualStep;
    return PacedVolley(shot.ProjectileAmount, step, [this, shot](int index) { Sweep(shot, index == 0); });
}

void ScythePresenter::Sweep(const ShootDto& shot, bool isFirst) {
    ScytheProjectileView& sweep = Release(_sweeps, _playerHeroView.Position(), shot);
    sweep.SetLook(_chargedEffectModel.IsActive().Value(), isFirst ? 1 : _random.Range(SmallestWake, 1.0f));
    // As a child of the hero's node, the sweep moves along with him while it turns.
    sweep.GetNode().SetParent(&_playerHeroView.GetNode(), true);
    _audioService.PlaySfxRandom(SfxClipType::ScytheShoot);
}

void ScythePresenter::TryToProcShadowStep() {
    const std::optional<float> chance = _statModifierPool.UnlockedCoreSkillValue(UniqueEffectType::ReaperShadowStep);
    if (!chance || !_random.Proc(*chance))
        return;
    SetShadowStepActive(true);
    // A step that comes before the last has run out extends it: with 1 second left and a duration
    // of 3, it lasts 4 more.
    _shadowStepRemainingTime += _settings.ShadowStepDuration;
    Announce(ScriptLocalization::reaper_shadow_step_name());
}

void ScythePresenter::Tick() {
    if (_shadowStepRemainingTime <= 0)
        return;
    // Held at exactly zero, so that the test below succeeds on one tick and the early return above
    // then keeps the effect from being switched off again every frame.
    _shadowStepRemainingTime = std::max(_shadowStepRemainingTime - FrameLoop::Current().DeltaTime(), 0.0f);
    if (_shadowStepRemainingTime == 0)
        SetShadowStepActive(false);
}

void ScythePresenter::SetShadowStepActive(bool isActive) {
    _shadowStepParticles.SetPlaying(isActive);
    _statModifierPool.ToggleUniqueEffect(UniqueEffectType::ReaperShadowStep, isActive);
}

ScytheEvolutionPresenter::ScytheEvolutionPresenter()
    : WeaponPresenter(WeaponId::EvolutionScythe),
      _view(AttachToHero("powerups/weapons/scythe/scythe_evolution").Require<ScytheEvolutionView>()) {}

void ScytheEvolutionPresenter::Initialize() {
    WeaponPresenter::Initialize();
    // This also ends the wait in Attack, which then starts the cooldown.
    OnMustWithdraw().Subscribe([this] { _view.SetActive(false); }).AddTo(_disposer);
}

Task<> ScytheEvolutionPresenter::Attack(ShootDto shot) {
    if (!MustWithdraw())
        _view.Spin(shot);
    co_await AwaitUntil([this] { return !_view.IsActive(); });
    _model.StartCooldown();
}

void InstallScythe(Container& container) {
    BindWeaponSettings<ScytheSettings>(container, WeaponId::Scythe);
    container.BindInterfacesAsSingleTo<ScythePresenter>();
    container.BindInterfacesAsSingleTo<ScytheEvolutionPresenter>();
}

} // namespace brackwold
