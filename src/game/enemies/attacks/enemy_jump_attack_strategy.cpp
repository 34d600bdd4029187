/*
 * Plays a leap in three parts: a wind-up in which a warning slides to the hero, a flight to where
 * the warning stopped, and a landing that turns the warning into a hazard. The warning is handed
 * along in a field, and its position is what fixes the landing spot. Until the landing Restore
 * gives it back to the pool; after it the warning returns by itself, so it outlives the attack.
 */
#include "game/enemies/attacks/enemy_jump_attack_strategy.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/attacks/enemy_attack_config.h"
#include "game/enemies/attacks/jump_attack_warning_view.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/presenters/i_enemy_presenter.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/hud/camera/i_gameplay_camera_presenter.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

EnemyJumpAttackStrategy::EnemyJumpAttackStrategy(EnemyAttackType type, IEnemyPresenter& presenter, EnemyView& view)
    : EnemyJumpAttackStrategy(type, AttackConfig().Jumps.GetValue(type), presenter, view) {}

EnemyJumpAttackStrategy::EnemyJumpAttackStrategy(EnemyAttackType type, const EnemyJumpAttackSettings& settings,
                                                 IEnemyPresenter& presenter, EnemyView& view)
    : EnemyCooldownAttackStrategy(presenter, view, settings.Radius, settings.Cooldown),
      _settings(settings),
      _type(type) {}

Task<> EnemyJumpAttackStrategy::Attack() {
    co_await WindUp();
    co_await Fly();
    Land();
}

Task<> EnemyJumpAttackStrategy::WindUp() {
    _view.SetPinned(true);
    _view.SetWarningCircleVisible(true);
    _view.SetAnimation(EnemyAnimationType::None);
    const Vec2 start = _view.Rigidbody().Position();
    _warning = &_warnings.Spawn(start);
    _warning->Setup(_type, _settings.Damage, _settings.Scale);

    co_await Animate(_settings.PrepTime, [&](float share) {
        _view.SetDirection(_hero.Position() - start);
        _view.PivotTransform().SetLocalScale(_settings.ChargeCurve.Evaluate(share));
        // Both the share and the hero move, so the warning trails behind and catches up only at
        // share 1. At 0.5 it lies halfway between the start and the hero's present position.
        _warning->SetPosition(Lerp(start, _hero.Position(), share));
        _warning->SetRotation(_view.Direction().Angle());
        _warning->SetLocalScale(share);
    });
}

Task<> EnemyJumpAttackStrategy::Fly() {
    const Vec2 takeOff = _view.Rigidbody().Position();
    // Read once, after the last frame of the wind-up, so the hero can still walk off the spot
    // during the flight.
    const Vec2 landing = _warning->Position();
    _view.SetWarningCircleVisible(false);
    _view.UnfreezePosition();
    // By its node, because the presenter enables the collider of every enemy that is in sight.
    _view.MainCollider().SetActive(false);

    co_await Animate(_settings.JumpTime, [&](float share) {
        // The curves are read backwards, from 1 at take-off to 0 at landing. With a straight move
        // curve, share 0.25 leaves 0.75, which puts the enemy a quarter of the way to the landing.
        const float remaining = 1 - share;
        const float height = _settings.JumpScaleCurve.Evaluate(remaining);
        _view.PivotTransform().SetLocalScale(Lerp(1.0f, _settings.JumpMaxScale, height));
        _view.Rigidbody().MovePosition(Lerp(landing, takeOff, _settings.MoveCurve.Evaluate(remaining)));
        _warning->SetProgress(share);
    });
}

void EnemyJumpAttackStrategy::Land() {
    if (_settings.ShakeCamera)
        _camera.Shake(_settings.ShakeDuration, _settings.ShakeStrength);
    _audio.PlaySfx(SfxClipType::MeteorImpact);
    _view.SetAnimation(EnemyAnimationType::Walk);

    // The slam goes on after this attack has ended, so the check captures the model and not the
    // strategy.
    const IEnemyModel* model = &_presenter.Model();
    // The activation id tells one life from the next: if the model has been activated anew, the
    // attacker counts as gone even though the model is alive.
    const auto isGone = [model, life = model->ActivationId()] {
        return model->ActivationId() != life || model->IsDead();
    };
    // The field is emptied here so that the Restore that follows does not despawn a warning that
    // is still slamming.
    std::exchange(_warning, nullptr)->Slam(&_warnings, _settings.EffectDuration, isGone).Forget();
}

// Called after a landing as well as after a cancel at any point, so it resets everything that
// either phase may have changed, including the collider that was off during the flight.
void EnemyJumpAttackStrategy::Restore() {
    _view.PivotTransform().SetLocalScale(1);
    _view.MainCollider().SetActive(true);
    _view.SetWarningCircleVisible(false);
    _view.SetPinned(false);
    if (_warning)
        _warnings.Despawn(*std::exchange(_warning, nullptr));
}

} // namespace brackwold
