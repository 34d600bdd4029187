/*
 * Runs a step by moving the bodies through the solver, then looking for trigger overlaps, then
 * handing overlaps and bumps to the dispatcher. Queries go to the overlap finder instead, which
 * holds solids as well as triggers. `BeginFrame` has to come before a frame's steps and
 * `Interpolate` after them, since a flag tells the latter whether a step has already reported the
 * overlaps.
 */
#include "engine/physics/physics_world.h"

#include "base/frame/frame_loop.h"
#include "engine/assets/assets.h"
#include "engine/physics/body.h"
#include "engine/physics/contact_dispatcher.h"
#include "engine/physics/overlap_finder.h"
#include "engine/physics/solid_solver.h"

namespace brackwold {

PhysicsWorld::PhysicsWorld(Assets& assets)
    : _overlaps(std::make_unique<OverlapFinder>(assets.Shared<LayerMatrix>())),
      _solver(std::make_unique<SolidSolver>(assets.Shared<LayerMatrix>())),
      _contacts(std::make_unique<ContactDispatcher>()) {}

// Defined here because the header only declares the types that the unique pointers delete.
PhysicsWorld::~PhysicsWorld() = default;

std::vector<Collider*> PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask layers) const {
    const Shape circle{center, radius};
    std::vector<Collider*> found;
    _overlaps->ForEach(layers, [&](Collider& collider) {
        if (collider.WorldShape().Overlaps(circle))
            found.push_back(&collider);
    });
    std::ranges::stable_sort(
        found, {}, [&](Collider* collider) { return DistanceSquared(collider->WorldShape().Center, center); });
    return found;
}

std::vector<CastHit> PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                              LayerMask layers) const {
    // `Sweep` measures along a unit direction, so its result can be compared with `distance`.
    direction = direction.Normalized();
    std::vector<CastHit> hits;
    _overlaps->ForEach(layers, [&](Collider& collider) {
        const Shape& shape = collider.WorldShape();
        // The touch point is the one closest to the moved circle's centre. A circle of radius 1
        // cast from x 0 at one of radius 2 around x 10 travels 7, and they touch at x 8.
        if (const std::optional<float> travel = shape.Sweep(origin, radius, direction); travel && *travel <= distance)
            hits.push_back({&collider, *travel, shape.ClosestPoint(origin + direction * *travel)});
    });
    std::ranges::stable_sort(hits, {}, &CastHit::Distance);
    return hits;
}

void PhysicsWorld::BeginFrame() {
    _hasSteppedThisFrame = false;
    ShowBodies(1);
}

void PhysicsWorld::FixedStep(float seconds) {
    _hasSteppedThisFrame = true;
    if (IsEmpty())
        return;
    // The bumps lie in the solver's own list, which its next step clears.
    const std::span<const Bump> bumps = _solver->Step(_bodies, seconds);

    _contacts->ReportOverlaps(_overlaps->Find());
    ContactDispatcher::ReportBumps(bumps);
}

void PhysicsWorld::Interpolate(float fraction) {
    // On a fast display a trigger can be switched on and off again between two steps, and must still hit.
    if (!_hasSteppedThisFrame && FrameLoop::Current().DeltaTime() > 0 && !IsEmpty())
        _contacts->ReportOverlaps(_overlaps->Find());
    ShowBodies(fraction);
}

void PhysicsWorld::Add(Collider& collider) {
    ++_colliders;
    _overlaps->Add(collider);
    if (!collider.IsTrigger())
        _solver->Add(collider);
}

void PhysicsWorld::Leave(Collider& /*collider*/) {
    --_colliders;
}

void PhysicsWorld::EndOverlapsOf(Collider& collider) {
    _contacts->EndOverlapsOf(collider);
}

void PhysicsWorld::Add(Body& body) {
    body._slot = _bodies.size();
    _bodies.push_back(&body);
}

void PhysicsWorld::Remove(Body& body) {
    // The last body takes over the freed slot, so `_slot` stays each body's index in `_bodies`,
    // which the solver relies on. For the last body itself both assignments change nothing.
    _bodies.back()->_slot = body._slot;
    _bodies[body._slot] = _bodies.back();
    _bodies.pop_back();
}

bool PhysicsWorld::IsEmpty() const {
    return _bodies.empty() && _colliders == 0 && !_contacts->HasOverlaps();
}

void PhysicsWorld::ShowBodies(float fraction) {
    if (_isInterpolating)
        for (Body* body : _bodies)
            body->Show(fraction);
}

} // namespace brackwold
