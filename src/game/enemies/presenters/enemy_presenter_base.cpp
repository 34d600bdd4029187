/*
 * Connects a model to its view: damage and death announced by the model become health bar, texts,
 * blood, sound and animation, while frames and physics steps are passed on to the derived
 * presenter. Position flows the other way, from the physics body to the model after each step. The
 * tick slots sleep while the model is inactive.
 */
#include "game/enemies/presenters/enemy_presenter_base.h"

#include "base/collections/prefetch.h"
#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/app/audio/i_audio_service.h"
#include "game/enemies/enemy_config.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_hit_effects_view.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/floating_text/i_floating_text_spawner.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/i_player_hero.h"
#include "game/services/performance/i_performance_service.h"

namespace brackwold {

// Slots and subscriptions belong to the model and last through all its lives. The handlers capture
// this, so the presenter must live as long as they do.
EnemyPresenterBase::EnemyPresenterBase(IEnemyModel& model) : _model(model) {
    Tickables& tickables = Inject();
    _frames = tickables.AddLate(*this);
    _steps = tickables.AddFixed(*this);
    _frames.AddTo(model);
    _steps.AddTo(model);
    // A pooled presenter costs nothing between its lives.
    const auto tickWhileActive = [this] {
        _frames.SetAwake(_model.IsActive());
        _steps.SetAwake(_model.IsActive());
    };
    // Run once by hand, as a model that is already active would not announce it again.
    tickWhileActive();
    model.OnActivate().Subscribe(tickWhileActive).AddTo(model);
    model.OnDeactivate().Subscribe(tickWhileActive).AddTo(model);
    model.OnEnemyDamaged().Subscribe([this](const EnemyDamagedEvent& event) { OnDamaged(event); }).AddTo(model);
    model.OnDeath().Subscribe([this] { ShowDeath(); }).AddTo(model);
}

// Both ticks use the view without a null test, so this has to be called before they first run.
void EnemyPresenterBase::SetView(EnemyView& view) {
    _view = &view;
    _model.SetDeathSeconds(view.Animation().DeathSeconds());
}

void EnemyPresenterBase::LateTick() {
    // The view, the model and the rest of this lie apart: asking for them first overlaps their fetches.
    PrefetchObject(*_view);
    PrefetchTick();
    // Asked here as well as through the slots, so that the view of an ended life is not ticked.
    if (!_model.IsActive())
        return;
    _view->LateTick();
    OnFrame(FrameLoop::Current().DeltaTime());
}

void EnemyPresenterBase::FixedTick() {
    __builtin_prefetch(_view);
    PrefetchTick();
    if (!_model.IsActive())
        return;
    OnPhysicsStep(FrameLoop::FixedDeltaTime);
    // The body leads and the model follows, so this comes after the step.
    _model.SetPosition(_view->Rigidbody().Position());
}

void EnemyPresenterBase::OnDamaged(const EnemyDamagedEvent& event) {
    if (!_model.IsActive())
        return;
    _view->SetHealth(_model.HealthFraction());
    _floatingTexts.OnEnemyDamaged(event, _view->Position());
    // Bar, text and push also answer a hit of 0 damage; blood, sound and the hit animation need
    // real damage.
    if (event.Damage > 0 && event.DamageType == DamageType::Default) {
        AnimateBlood(false);
        _audio.PlaySfx(SfxClipType::EnemyHit);
    }
    _view->ApplyPushBack(event.PushbackVector);

    // A killing hit shows no flinch, which would compete with the death animation.
    if (!_model.IsDead() && event.Damage > 0)
        _view->Animation().AnimateHit();
}

void EnemyPresenterBase::ShowDeath() {
    if (!_model.IsActive())
        return;
    // The kill is told where the enemy is seen to fall, between the physics steps that move its model.
    _model.SetPosition(_view->Position());
    AnimateBlood(true);
    _view->SetCanvasVisible(false);
    OnDeath();
}

Task<> EnemyPresenterBase::WaitIfImmobilized() {
    // The model is reused, so the enemy may die and another life begin during the wait. A task
    // begun in activation 7 that wakes to find 8 is cancelled instead of acting for the new enemy.
    const int life = _model.ActivationId();
    while (_model.IsImmobilized()) {
        co_await NextFrame();
        if (_model.ActivationId() != life)
            throw OperationCanceled();
    }
}

void EnemyPresenterBase::AnimateBlood(bool isFatal) {
    // Performance mode drops blood only; gold is still shown.
    if (_performance.PerformanceModeEnabled())
        return;
    const Color color = _bloodColor.value_or(_config.BloodColor);
    if (isFatal)
        _effects.PlayDeath(_view->Position(), _view->MainCollider().Radius(), color);
    else
        _effects.PlayBlood(_view->Position(), AngleAwayFromHero(), color);
}

void EnemyPresenterBase::AnimateGoldDrop() {
    _effects.PlayGold(_view->Position(), AngleAwayFromHero());
}

// The vector runs from hero to enemy: with the hero at (2, 2) and the enemy at (5, 2) it is (3,
// 0), so the spray flies on past the enemy.
float EnemyPresenterBase::AngleAwayFromHero() const {
    return (_view->Position() - _hero.Position()).Angle();
}

} // namespace brackwold
