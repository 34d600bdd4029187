/*
 * Joins an enemy's body, colliders, figure, marks and health bar into one view that follows a
 * model. `Awake` finds the parts, `Setup` clears the last life and takes the model, and `LateTick`
 * then copies the model's state to the animation, marks and body each frame. Hits go on to the
 * model, while pushes gather here until `Move` spends them. `LateTick` reads the model unchecked,
 * so `Setup` must come first.
 */
#include "game/enemies/views/enemy_view.h"

#include "base/collections/prefetch.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/world_bar.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/views/damageable_view.h"
#include "game/enemies/views/enemy_animation.h"
#include "game/enemies/views/enemy_status_view.h"
#include "game/run/level/i_level_asset_provider.h"

namespace brackwold {

// The one instantiation that the header's `extern template` promises to other sources.
template const ComponentType& ComponentTypeOf<EnemyView>();

namespace {

/// The angle of the way that a figure faces at rest.
constexpr float RestingAngle = -90;
constexpr float HealthBarHeightPerRadius = 1.8f;

} // namespace

void EnemyView::Awake() {
    _damageable = &_mainCollider->GetNode().Require<DamageableView>();
    _damageable->SetOwner(*this);
    _rig = &_animation->GetRig();
    _rigNode = &_rig->GetNode();
    // Read before `SetImmobile` first writes the flag, while it still holds the template's value.
    _isUnshovable = _rigidbody->IsKinematic();
    _visualBounds = _animation->GetRig().RestBounds();
    _animation->GetRig().SetSortingOrder(ILevelAssetProvider::EliteEnemySortingOrder);
    // Carries the template's own radius over to the obstacle collider, the marks and the bar.
    SetRadius(_mainCollider->Radius());
}

void EnemyView::Setup(IEnemyModel& model) {
    StopTasks();
    _model = &model;
    _isVisible = false;
    _pushBackDelta = {};
    _tauntTransform = nullptr;

    _animation->Reset();
    _animation->SetColorOverride(std::nullopt);
    _status->HideAll();
    _pivot->SetLocalScale(1);
    SetHealth(1);
    SetCanvasVisible(model.ShowHealthBar());

    // Called even if the flag is already false, since it also clears the velocity and switches the
    // obstacle collider back on.
    SetImmobile(false);
    UnfreezePosition();
    // Undoes what `Die` switched off.
    _rigidbody->SetSimulated(true);
    _mainCollider->SetEnabled(true);
}

void EnemyView::ApplyPrefabSettings(const CollectionEnemyData& kind, int sortingOrder) {
    Rig& rig = _animation->GetRig();
    // A pooled view that returns as the same kind keeps its figure.
    if (rig.GetFigure() != kind.Figure)
        rig.SetFigure(kind.Figure);
    rig.SetSortingOrder(sortingOrder);
    SetAnimation(EnemyAnimationType::Walk);

    _visualBounds = kind.VisualBounds();
    // This is a different switch from the `SetActive` of `SetEnemyToEnemyCollisionEnable`, so
    // ending a pin does not undo a kind's disregard for obstacles.
    _obstacleCollider->SetEnabled(!kind.IgnoreObstacles);
    _rigidbody->SetMass(kind.Mass);
    SetRadius(kind.ColliderRadius);
}

void EnemyView::SetRadius(float radius) {
    _mainCollider->SetRadius(radius);
    _obstacleCollider->SetRadius(radius);
    _status->SetLocalScale(radius);
    _healthBar->SetLocalPosition({0, radius * HealthBarHeightPerRadius});
}

void EnemyView::LateTick() {
    // What a frame reads lies in several places on the heap. Asked for all at once, their fetches overlap.
    _rig->PrefetchDrawing(false);
    _rigNode->Prefetch();
    PrefetchObject(*_animation);
    PrefetchObject(*_status);
    _isVisible = _rig->IsOnScreen();
    // Visibility is still updated for the dead, but the rest must stop: a change of frost or rage
    // would refresh the fill over the death animation.
    if (_model->IsDead())
        return;
    _animation->LateTick();
    _animation->SetFrozen(_model->IsFrozen());
    _animation->SetEnraged(_model->IsEnraged());
    _status->ShowEffectsOf(*_model);
    // Acts only on a change, because `SetImmobile` also stops the body.
    if (_isImmobile != _model->IsImmobilized())
        SetImmobile(!_isImmobile);
}

void EnemyView::SetImmobile(bool isImmobile) {
    _isImmobile = isImmobile;
    // A body that its template made kinematic stays so when the immobility ends.
    _rigidbody->SetKinematic(isImmobile || _isUnshovable);
    _rigidbody->SetVelocity({});
    SetEnemyToEnemyCollisionEnable(!isImmobile);
}

void EnemyView::ApplyDamage(const ShootDto& shot) {
    ApplyDamage(EnemyHitDto::FromShootDto(shot));
}

void EnemyView::ApplyDamage(const EnemyHitDto& hit) {
    // A hit before the first `Setup` has no model to go to and is dropped.
    if (_model)
        _model->Hit(hit);
}

void EnemyView::ApplyPushBack(Vec2 delta) {
    // With a resistance of 0.25, a push of 2 units adds 1.5.
    if (_model && !_model->IsDead())
        _pushBackDelta += delta * (1 - _model->PushbackResistance());
}

void EnemyView::Move(Vec2 delta) {
    // The exchange empties the sum, so each push is spent once. Only the enemy's own step turns
    // it; being shoved does not.
    _rigidbody->MoveBy(delta + std::exchange(_pushBackDelta, {}));
    SetDirection(delta);
}

void EnemyView::FreezePosition() {
    _rigidbody->SetFrozen(true);
    _rigidbody->SetVelocity({});
}

void EnemyView::UnfreezePosition() {
    _rigidbody->SetFrozen(false);
}

void EnemyView::SetPinned(bool isPinned) {
    isPinned ? FreezePosition() : UnfreezePosition();
    // Unpinning must not give an enemy its crowd collisions back while it is still immobile.
    SetEnemyToEnemyCollisionEnable(!isPinned && !_isImmobile);
}

void EnemyView::SetAnimation(EnemyAnimationType type) {
    // Requires the sprite animation on the node, which a boss with a skeletal one does not offer.
    _animation->GetNode().Require<EnemySpriteAnimation>().SetAnimation(type);
}

float EnemyView::Facing() const {
    return Repeat(_pivot->LocalRotation(), 360);
}

void EnemyView::SetFacing(float degrees) {
    _pivot->SetLocalRotation(degrees);
}

Vec2 EnemyView::Direction() const {
    // A pivot at 0 gives -90 degrees, which is down. `SetDirection` is the reverse: a step to the
    // right has angle 0 and turns the pivot to 90.
    return Vec2::FromAngle(_pivot->LocalRotation() + RestingAngle);
}

void EnemyView::SetDirection(Vec2 direction) {
    if (!direction.IsZero())
        SetFacing(direction.Angle() - RestingAngle);
}

void EnemyView::SetHealth(float fraction) {
    _healthBar->SetValue(fraction);
}

void EnemyView::SetCanvasVisible(bool isVisible) {
    _healthBar->SetActive(isVisible);
}

void EnemyView::SetWarningCircleVisible(bool isVisible) {
    _status->Show(EnemyStatusView::Mark::WarningCircle, isVisible);
}

void EnemyView::SetFuseWarning(std::optional<float> reach, float burnt) {
    _status->ShowFuse(reach, burnt);
}

void EnemyView::SetDirectionArrowVisible(bool isVisible) {
    _status->Show(EnemyStatusView::Mark::Arrow, isVisible);
}

void EnemyView::SetEnemyToEnemyCollisionEnable(bool isEnabled) {
    _obstacleCollider->SetActive(isEnabled);
}

void EnemyView::AnimateCurseEffect() {
    _status->AnimateCurseEffect();
}

Task<> EnemyView::Die() {
    // Takes the body out of physics before the wait, so that it does not collide while the death
    // plays.
    _rigidbody->SetSimulated(false);
    _status->HideAll();
    co_await _animation->AnimateDie();
}

} // namespace brackwold
