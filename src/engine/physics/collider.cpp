/*
 * Keeps a collider's place in the physics world and its shape in step with its node. Enabling, a
 * new parent or layer, or a switch between solid and trigger can lead to `Rejoin`, which leaves
 * and enters again under a new serial. Shapes are built lazily: `WorldShape` calls `BuildShape`
 * when the node's transform stamp differs from the stored one, which the setters reset.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"

namespace brackwold {

void Collider::SetSolid(bool solid) {
    if (std::exchange(_solid, solid) != solid && IsInWorld())
        Rejoin();
}

void Collider::SetOffset(Vec2 offset) {
    _offset = offset;
    InvalidateShape();
}

const Shape& Collider::WorldShape() const {
    const Node& node = GetNode();
    if (const std::uint32_t stamp = node.TransformStamp(); stamp != _shapeStamp) {
        _shapeStamp = stamp;
        Affine transform = node.WorldTransform();
        // Only the origin moves, so the shape is built round the offset centre: offset 1,0 under a
        // scale of 2 lies 2 units from the node.
        transform.Origin = transform.ApplyToPoint(_offset);
        _shape.Center = transform.Origin;
        _shape.Points.clear();
        BuildShape(transform, _shape);
    }
    return _shape;
}

void Collider::OnEnable() {
    Rejoin();
}

void Collider::OnDisable() {
    Leave();
}

// The overlaps must end here, while listeners can still be given a valid collider.
void Collider::OnDestroy() {
    _world.EndOverlapsOf(*this);
}

void Collider::OnParentChanged() {
    _knowsListeners = false;
    // Under the same body it stays in, so its overlaps go on. One that was out may have left a
    // body that is not simulated.
    if (IsActiveAndEnabled() && (!IsInWorld() || GetNode().GetInParent<Body>() != _body))
        Rejoin();
}

void Collider::OnLayerChanged() {
    if (IsInWorld())
        Rejoin();
}

void Collider::Rejoin() {
    Leave();
    Body* body = GetNode().GetInParent<Body>();
    if (body && !body->IsSimulated())
        return;
    _body = body;
    _knowsListeners = false;
    _serial = _world.NextSerial();
    _world.Add(*this);
}

void Collider::Leave() {
    if (IsInWorld())
        _world.Leave(*this);
    // No stay has serial 0, so the tickets of this one lapse.
    _serial = 0;
    _body = nullptr;
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    InvalidateShape();
}

void CircleCollider::BuildShape(const Affine& transform, Shape& shape) const {
    // Scales of 2 and 3 turn a radius of 0.5 into 1.5.
    shape.Radius =
        std::abs(_radius) * std::sqrt(std::max(transform.XAxis.LengthSquared(), transform.YAxis.LengthSquared()));
}

void BoxCollider::SetSize(Vec2 size) {
    _size = size;
    InvalidateShape();
}

void BoxCollider::BuildShape(const Affine& transform, Shape& shape) const {
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}})
        shape.Points.push_back(transform.ApplyToPoint(corner * _size / 2));
}

void PolygonCollider::SetPoints(std::vector<Vec2> points) {
    _points = std::move(points);
    InvalidateShape();
}

void PolygonCollider::BuildShape(const Affine& transform, Shape& shape) const {
    for (const Vec2 point : _points)
        shape.Points.push_back(transform.ApplyToPoint(point));
}

template const ComponentType& ComponentTypeOf<Collider>();
template const ComponentType& ComponentTypeOf<CircleCollider>();
template const ComponentType& ComponentTypeOf<BoxCollider>();
template const ComponentType& ComponentTypeOf<PolygonCollider>();

} // namespace brackwold
