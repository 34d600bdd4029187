#pragma once

#include "base/math/vec2.h"

namespace brackwold {

class Collider;

/// Makes a component hear of overlaps in which at least one of the two colliders is a trigger:
///
///     class ArrowView : public Component, public ITriggerListener {
///         void OnTriggerEnter(Collider& other) override { ... }
///
/// A collider reports to the listeners on its own node or, when that has none, on the nearest parent that has any.
/// Calls come after the physics step, exits before enters and older colliders first, and may do anything at all.
class ITriggerListener {
public:
    virtual ~ITriggerListener() = default;

    /// Also for all that a collider overlaps when it is enabled or grows. Left out when an earlier call of the same
    /// step has switched either collider off, so a shot that ends on its first hit never has a second.
    virtual void OnTriggerEnter(Collider& other) = 0;

    /// Once for every enter, also when either side was disabled or the other was destroyed. `other` is still valid.
    virtual void OnTriggerExit(Collider& /*other*/) {}
};

/// The start of a touch between two solid colliders.
struct Collision {
    Collider* Other = nullptr;
    Vec2 Point;
    /// Has length 1 and points away from the other collider.
    Vec2 Normal;
};

/// Makes a component hear of its solid colliders bumping into others. It is found as an `ITriggerListener` is.
class ICollisionListener {
public:
    virtual ~ICollisionListener() = default;

    virtual void OnCollisionEnter(const Collision& collision) = 0;
};

} // namespace brackwold
