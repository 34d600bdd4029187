/*
 * Slides an enemy along a straight line that turns at walls, independently of the boss that
 * released it. The constructor builds the view, ties it to the model and registers both with the
 * spawner. From then on each physics step moves the view along a direction that the collision
 * handler updates.
 */
#include "game/enemies/bosses/bouncing_enemy_presenter.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_bindings.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"

namespace brackwold {

BouncingEnemyPresenter::BouncingEnemyPresenter(IEnemyModel& model, const BouncingEnemy& piece)
    : EnemyPresenterBase(model), _movementDirection(piece.Direction), _delayLeft(piece.StartDelay) {
    auto& view = InstantiateTemplateForComponent<EnemyView>(_container, piece.Template);
    model.Setup(EnemyId::Custom(), piece.IsElite, piece.Stats, piece.Drops);
    model.SetPosition(piece.Position);
    model.OnDeactivate().Subscribe([&model] { model.Dispose(); }).AddTo(model);
    // The handle is tested first because the view may already be gone when the model is disposed.
    model.OnDisposal([shown = Handle(view)] {
        if (shown)
            shown->DestroyNode();
    });

    SetView(view);
    SetBloodColor(piece.BloodColor);
    view.SetPosition(piece.Position);
    view.SetDirection(piece.Direction);
    view.Setup(model);
    view.SetCanvasVisible(piece.IsElite);
    // Moving by (1, 1) into a wall with the normal (-1, 0) gives a dot product of -1, and the
    // direction becomes (-1, 1).
    view.OnCollision()
        .Subscribe([this](const Collision& touch) {
            // One that is shoved against a wall on its way out would otherwise turn into it, and stick.
            if (touch.Other->Layer() == LayerHash::Default && Dot(_movementDirection, touch.Normal) < 0)
                _movementDirection = Reflect(_movementDirection, touch.Normal);
        })
        .AddTo(model);
    _spawner.RegisterSpawnedEnemy(view, model);
}

void BouncingEnemyPresenter::OnPhysicsStep(float seconds) {
    // The delay runs down even while the enemy is immobilized; only the movement waits.
    _delayLeft -= seconds;
    if (_delayLeft <= 0 && !Model().IsDead() && !Model().IsImmobilized())
        View().Move(_movementDirection * Model().MovementSpeed() * seconds);
}

void BouncingEnemyPresenter::OnDeath() {
    View().Die().Forget();
}

} // namespace brackwold
