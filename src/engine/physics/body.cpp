/*
 * Carries a node through a physics step in two halves, then draws it along the way. `BeginStep`
 * turns the pending move or the velocity into a wanted travel; `EndStep` applies what is left of
 * it and records the stride, which `Show` blends. The stride holds only while the node stands
 * where it was last shown, as a node found elsewhere has been teleported.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace brackwold {

Vec2 Body::Position() const {
    const Node& node = GetNode();
    if (!_stride || node.LocalPosition() != _stride->Shown)
        return node.Position();
    return node.Parent() ? node.Parent()->ToWorld(_stride->To) : _stride->To;
}

void Body::MoveBy(Vec2 offset) {
    if (_simulated && IsActiveAndEnabled())
        _move = offset;
}

void Body::SetFrozen(bool x, bool y) {
    _freezeX = x;
    _freezeY = y;
}

void Body::SetSimulated(bool simulated) {
    if (std::exchange(_simulated, simulated) == simulated)
        return;
    _move.reset();
    // `Rejoin` takes each one out or puts it back by the new flag. Those of a nested body are left
    // alone.
    for (Collider* collider : GetNode().GetAllInChildren<Collider>())
        if (collider->IsActiveAndEnabled() && collider->GetNode().GetInParent<Body>() == this)
            collider->Rejoin();
}

void Body::OnEnable() {
    _world.Add(*this);
}

void Body::OnDisable() {
    _world.Remove(*this);
    _velocity = {};
    _move.reset();
    _stride.reset();
}

void Body::BeginStep(float seconds) {
    const Vec2 wanted = _move.value_or(_velocity * seconds);
    // One NaN in the solver would spread through the whole crowd.
    _travel = _simulated && std::isfinite(wanted.LengthSquared()) ? Constrain(wanted) : Vec2{};
    _move.reset();
    _stride.reset();
}

void Body::EndStep() {
    // Constrained again, as the solver may have changed the travel along a frozen axis.
    const Vec2 travel = Constrain(_travel);
    if (travel == Vec2{})
        return;
    Node& node = GetNode();
    const Vec2 from = node.LocalPosition();
    node.Translate(travel);
    _stride = Stride{from, node.LocalPosition(), node.LocalPosition()};
}

void Body::Show(float fraction) {
    if (_stride && LocalPosition() != _stride->Shown)
        _stride.reset();
    if (!_stride)
        return;
    // From 2 to 4, a fraction of 0.25 shows 2.5 while `Position` still gives 4.
    _stride->Shown = fraction >= 1 ? _stride->To : Lerp(_stride->From, _stride->To, fraction);
    SetLocalPosition(_stride->Shown);
}

template const ComponentType& ComponentTypeOf<Body>();

} // namespace brackwold
