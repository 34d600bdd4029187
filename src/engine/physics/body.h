#pragma once

#include "engine/scene/component.h"

class b2Body;

namespace brackwold {

class PhysicsWorld;

/// Moves its node on the physics step and, on a display, smoothly between steps. Its solid colliders stop it at walls
/// and make it push other bodies. A body has no momentum and never spins: it goes where it is told, or is shoved.
///
///     void FixedUpdate() override { _rigidbody->MoveBy(_direction * _speed * DeltaTime()); }
///
/// Setting the node's position teleports it. Triggers need no body: one on a node that is moved directly works as well.
class Body final : public Component {
public:
    COMPONENT(Body, _kinematic, _mass, _freezeX, _freezeY, _simulated);

    /// Where the last step left it. During `Update` the node itself may be drawn up to one step behind.
    Vec2 Position() const;

    /// Travels there during the next step, in place of the velocity. The last call before a step counts.
    void MovePosition(Vec2 target) { MoveBy(target - Position()); }
    void MoveBy(Vec2 offset);

    /// Units a second. It stays until it is set again or the body is deactivated.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

    /// A kinematic body pushes others, but nothing pushes or stops it.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic) { _kinematic = kinematic; }

    /// Decides who gives way in a crowd. A common enemy has 1.
    float Mass() const { return _mass; }
    void SetMass(float mass) { _mass = mass; }

    /// Along a frozen axis neither moves nor pushes have any effect. Teleporting still has.
    void SetFrozen(bool frozen) { SetFrozen(frozen, frozen); }
    void SetFrozen(bool x, bool y);
    bool IsFrozen() const { return _freezeX && _freezeY; }

    /// A body that is not simulated stands still, and all its colliders, triggers too, are out of the world.
    bool IsSimulated() const { return _simulated; }
    void SetSimulated(bool simulated);

private:
    friend class PhysicsWorld;
    friend class SolidSolver;

    /// The last step's travel in the parent's space, and the point on it that the node was last given.
    struct Stride {
        Vec2 From;
        Vec2 To;
        Vec2 Shown;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { _stride.reset(); }

    Vec2 Constrain(Vec2 offset) const { return {_freezeX ? 0 : offset.X, _freezeY ? 0 : offset.Y}; }
    void BeginStep(float seconds);
    void EndStep();
    void Show(float fraction);

    PhysicsWorld& _world = Inject();
    bool _kinematic = false;
    float _mass = 1;
    bool _freezeX = false;
    bool _freezeY = false;
    bool _simulated = true;

    Vec2 _velocity;
    std::optional<Vec2> _move;
    /// Within a step: first what is wanted, then what the solver allows.
    Vec2 _travel;
    std::optional<Stride> _stride;
    std::size_t _slot = 0;
    /// Null while it has no solid collider.
    b2Body* _solid = nullptr;
    /// Where it stood when nothing hard was near, as long as nothing hard has come or moved since the stamp.
    Vec2 _clearAround;
    std::uint32_t _clearStamp = 0;
};

extern template const ComponentType& ComponentTypeOf<Body>();

} // namespace brackwold
