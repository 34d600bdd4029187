/*
 * Connects the player's models to the hero's view, and moves the body. Initialize sets up the
 * surroundings and then subscribes to movement, health, shield and run events, which drive the
 * view, sounds and vibration from there on. FixedTick does the moving, with the slow of hazards
 * taken off, and reports the distance covered. A death leads through Die to the end of the wave or
 * to the game over panel.
 */
#include "game/run/player/player_presenter.h"

#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "engine/physics/body.h"
#include "engine/render/world_bar.h"
#include "game/app/audio/i_audio_service.h"
#include "game/app/time/i_time_provider.h"
#include "game/app/vibration/i_vibration_service.h"
#include "game/meta/chapters/area_config.h"
#include "game/powerups/effects_config.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_over/i_game_over_panel_trigger_model.h"
#include "game/run/hud/statistics/i_player_statistics.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/i_pick_up_item_handler.h"
#include "game/run/player/heroes/i_hero_model.h"
#include "game/run/player/i_player_direction_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_model.h"
#include "game/run/player/i_player_shield_model.h"
#include "game/run/player/player_config.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/player_weapon_references.h"
#include "game/run/player/views/explosion_view.h"
#include "game/run/player/views/invincibility_aura_view.h"
#include "game/run/player/views/player_level_up_view.h"
#include "game/run/player/views/slow_aura_view.h"

namespace brackwold {

namespace {

/// The share of speed that a slowing hazard takes from a hero with no immunity.
constexpr float HazardSlow = 0.5f;
constexpr float SecondsFromDeathToGameOver = 1.5f;
constexpr float SecondsBetweenVibrations = 0.5f;

} // namespace

void PlayerPresenter::Initialize() {
    // Without this the first report would count the way from the origin to the starting place as
    // distance walked.
    _previousPosition = _view.RigidBody().Position();
    ShowSurroundings();
    FollowMovement();
    FollowHealth();
    FollowShield();
    FollowRun();
}

void PlayerPresenter::ShowSurroundings() {
    const std::optional<AreaType> area = _level.TryGetCurrentArea();
    _view.SetShowBubbles(area && IsUnderWater(*area));
    _view.SetAimArrowVisible(_config.ShowAimArrow(_hero.Id()));

    // Checked once, at the start, so the aura depends on the effects the hero has at that moment.
    if (_modifiers.HasUniqueEffect(UniqueEffectType::WizardSetSlowAura)) {
        auto& aura = InstantiateOnHero(_scope, "run/player/slow_aura").Require<SlowAuraView>();
        aura.Setup(_effects.WizardSetSlowSize, _effects.WizardSetSlowFactor, DamageSourceType::WizardSet);
        aura.SetState(true);
    }
}

void PlayerPresenter::FollowMovement() {
    // PlayerModel goes on switching between walking and idle after a death, which would replace
    // the dead state in the view.
    _model.State()
        .Filter([this] { return !_health.IsDead().Value(); })
        .Subscribe([this](PlayerState state) { _view.SetState(state); })
        .AddTo(_disposer);

    _stats.Get(StatType::PickupRange)
        .Current()
        .Subscribe([this](double range) { _view.ChangePickupRadius(static_cast<float>(range)); })
        .AddTo(_disposer);
    _view.OnItemTouched()
        .Subscribe([this](IPickUpItemView* item) { _pickUps.PickUpItem(*item, _view.GetNode()); })
        .AddTo(_disposer);
}

void PlayerPresenter::FollowHealth() {
    // On a revival the view takes the model's current state, since changes made during death were
    // filtered out.
    _health.IsDead()
        .Subscribe([this](bool isDead) { isDead ? Die().Forget() : _view.SetState(_model.State().Value()); })
        .AddTo(_disposer);
    // Listens to the health stat as well, because a new maximum moves the bar even if the health
    // stays: 150 of 200 shows 0.75. The filter keeps a maximum of 0 out of the division.
    CombineLatestNonAlloc(_health.CurrentHealth(), _stats.Get(StatType::CharacterHealth).Current())
        .Filter([this] { return _health.MaxHealth() > 0; })
        .Subscribe([this] { _view.HealthSlider().SetValue(_health.CurrentHealth().Value() / _health.MaxHealth()); })
        .AddTo(_disposer);
    // The first hit vibrates at once and those in the next half second are dropped, so rapid
    // damage doesn't buzz without a break.
    _events.OnPlayerDamaged()
        .ThrottleFirst(SecondsBetweenVibrations)
        .Subscribe([this] { _vibration.Vibrate(VibrationType::Nope); })
        .AddTo(_disposer);
}

void PlayerPresenter::FollowShield() {
    // The aura goes out only when god mode and the shield are both off.
    CombineLatest(std::logical_or(), _health.GodModeEnabled(), _shield.IsInvincible())
        .Subscribe([this](bool isInvincible) { _view.InvincibilityAura().SetState(isInvincible); })
        .AddTo(_disposer);
    _shield.IsWarningEnd()
        .Subscribe([this](bool isEnding) { _view.InvincibilityAura().SetWarningMode(isEnding); })
        .AddTo(_disposer);

    const auto explode = [this] {
        _view.ExplosionView().Play();
        _audio.PlaySfx(SfxClipType::BombHit);
    };
    _shield.ShieldExploded().Subscribe(explode).AddTo(_disposer);
}

void PlayerPresenter::FollowRun() {
    _events.OnPlayerLevelUp().Subscribe([this] { CelebrateLevelUp(); }).AddTo(_disposer);
    _events.OnWaveComplete().Subscribe([this] { _view.ClearEffects(); }).AddTo(_disposer);
}

void PlayerPresenter::CelebrateLevelUp() {
    _view.LevelUpView().Play();
    _audio.PlaySfx(SfxClipType::LevelUp);
    _vibration.Vibrate(VibrationType::Peek);
    // A longer shield that is already running isn't shortened by this.
    _shield.ActivateShieldFor(_config.LevelUpGodModeSeconds);
}

Task<> PlayerPresenter::Die() {
    _view.SetState(PlayerState::Dead);
    // Dying in a coin rush costs only the rest of the wave: it completes at once, with no game
    // over.
    if (_level.WaveType() == WaveType::CoinRush) {
        _level.CompleteWave(true);
        co_return;
    }
    co_await AwaitSeconds(SecondsFromDeathToGameOver);
    _gameOver.Trigger(true);
}

void PlayerPresenter::FixedTick() {
    const float seconds = _time.DeltaTime();
    // Above 1, immunity would turn the slow negative and speed the hero up.
    const float immunity = Clamp01(static_cast<float>(_slowImmunityStat.Value()));
    // An immunity of 0.4 leaves a slow of 0.3, so the hero moves at 70% speed; at 1 the slow and
    // its effect both vanish.
    const float slow = _view.IsSlowed() ? HazardSlow * (1 - immunity) : 0;
    _view.SetSlowedFxVisible(slow > 0);

    Body& body = _view.RigidBody();
    if (!_health.IsDead().Value()) {
        body.MoveBy(_model.Movement() * (1 - slow) * seconds);
        if (!_model.IsAutoControlled())
            _view.SetCharacterMovementAngle(static_cast<float>(_direction.MovementAngleDirection().Value()));
    }

    const Vec2 position = body.Position();
    // Measures where the body really is, not the movement asked for, so a hero held up by an
    // obstacle isn't credited with the way. The exchange also stores the position for the next
    // tick.
    _statistics.ReportMovement(Distance(std::exchange(_previousPosition, position), position), seconds);
}

} // namespace brackwold
