#pragma once

#include "base/math/rect.h"
#include "base/reactive/subject.h"
#include "base/tasks/task.h"
#include "engine/physics/contact_listeners.h"
#include "engine/scene/component.h"
#include "game/enemies/enemy_animation_type.h"

#include <optional>

namespace brackwold {

class Body;
class CircleCollider;
class DamageableView;
class EnemyAnimation;
class EnemyStatusView;
class IEnemyModel;
class Rig;
class WorldBar;
struct CollectionEnemyData;
struct EnemyHitDto;
struct ShootDto;

/// One enemy on the field. It moves, faces where it goes, mirrors its model and hands hits on to it.
///
/// Normal enemies share one pooled template; a boss's view derives from this, and its template builds on
/// `enemies.body`. The node itself never turns: `SetFacing` turns the pivot below it.
class EnemyView : public Component, public ICollisionListener {
public:
    COMPONENT(EnemyView, _rigidbody, _pivot, _animation, _status, _healthBar, _mainCollider, _obstacleCollider);

    /// Shows a new life, with nothing left of the last.
    void Setup(IEnemyModel& model);
    /// Takes on the figure and size of a kind, and its place among the figures on the field.
    void ApplyPrefabSettings(const CollectionEnemyData& kind, int sortingOrder);
    /// The presenter calls this once a frame.
    void LateTick();

    /// Only after `Setup`.
    IEnemyModel& Model() const { return *_model; }
    /// As of the last frame.
    virtual bool IsVisible() const { return _isVisible; }
    /// About the enemy's position.
    Rect VisualBounds() const { return _visualBounds; }

    void ApplyDamage(const ShootDto& shot);
    void ApplyDamage(const EnemyHitDto& hit);
    /// Adds up until the next move.
    void ApplyPushBack(Vec2 delta);

    /// Travels during the next physics step, and turns that way.
    void Move(Vec2 delta);
    void FreezePosition();
    void UnfreezePosition();
    /// A pinned enemy cannot be moved, and the crowd walks through it.
    void SetPinned(bool isPinned);

    /// Degrees from 0, which faces down, to 360.
    float Facing() const;
    void SetFacing(float degrees);
    Vec2 Direction() const;
    /// A zero vector changes nothing.
    void SetDirection(Vec2 direction);

    /// What the enemy walks to in place of the hero.
    Node* TauntTransform() const { return _tauntTransform.Get(); }
    void SetTauntTransform(Node* target) { _tauntTransform = target; }

    /// For normal enemies only.
    void SetAnimation(EnemyAnimationType type);
    void SetHealth(float fraction);
    void SetCanvasVisible(bool isVisible);
    void SetWarningCircleVisible(bool isVisible);
    /// The reach of a coming self-destruct blast, in units, and how much of its fuse has burnt; none hides it.
    void SetFuseWarning(std::optional<float> reach, float burnt = 0);
    void SetDirectionArrowVisible(bool isVisible);
    void SetEnemyToEnemyCollisionEnable(bool isEnabled);
    void AnimateCurseEffect();

    /// Shows the death. The model ends the life by itself once its death has lasted, asleep or awake as this may be.
    virtual Task<> Die();

    Observable<Collision> OnCollision() const { return _onCollision; }

    Body& Rigidbody() const { return *_rigidbody; }
    Node& PivotTransform() const { return *_pivot; }
    EnemyAnimation& Animation() const { return *_animation; }
    CircleCollider& MainCollider() const { return *_mainCollider; }
    CircleCollider& ObstacleCollider() const { return *_obstacleCollider; }
    DamageableView& Damageable() const { return *_damageable; }

protected:
    void Awake() override;

private:
    void OnCollisionEnter(const Collision& collision) final { _onCollision.OnNext(collision); }
    void SetImmobile(bool isImmobile);
    void SetRadius(float radius);

    Body* _rigidbody = nullptr;
    Node* _pivot = nullptr;
    EnemyAnimation* _animation = nullptr;
    EnemyStatusView* _status = nullptr;
    WorldBar* _healthBar = nullptr;
    CircleCollider* _mainCollider = nullptr;
    CircleCollider* _obstacleCollider = nullptr;
    DamageableView* _damageable = nullptr;
    /// The animation's, held here too, so that each frame reaches it and the animation side by side.
    Rig* _rig = nullptr;
    Node* _rigNode = nullptr;

    IEnemyModel* _model = nullptr;
    Handle<Node> _tauntTransform;
    Rect _visualBounds;
    Vec2 _pushBackDelta;
    bool _isVisible = false;
    bool _isImmobile = false;
    /// The template makes its body kinematic.
    bool _isUnshovable = false;
    Subject<Collision> _onCollision;
};

extern template const ComponentType& ComponentTypeOf<EnemyView>();

} // namespace brackwold
