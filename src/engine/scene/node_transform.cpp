/*
 * Holds a node's local position, rotation and scale, and derives the world values through the
 * parents. A change only flags the node and its subtree as stale; RefreshWorld computes the matrix
 * and clears the flag. The world setters convert to local values and go through the local setters.
 */
#include "engine/scene/node.h"

namespace brackwold {

namespace {

/// Below a mirror, anticlockwise is clockwise.
float TurnSign(const Node& parent) {
    return parent.WorldTransform().Determinant() < 0 ? -1.0f : 1.0f;
}

} // namespace

// Setting the value that is already there leaves the subtree's cached transforms alone.
void Node::SetLocalPosition(Vec2 position) {
    if (std::exchange(_position, position) != position) {
        MarkWorldStale();
        ForgetDrawnPlace();
    }
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) {
        MarkWorldStale();
        ForgetDrawnPlace();
    }
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) {
        MarkWorldStale();
        ForgetDrawnPlace();
    }
}

float Node::Rotation() const {
    return _parent ? _parent->Rotation() + TurnSign(*_parent) * _rotation : _rotation;
}

Vec2 Node::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

// The reverse of Rotation(): under a mirrored parent at 30 degrees, a goal of 20 gives -1 * (20 -
// 30) = 10, and 30 - 10 is 20 again.
void Node::SetRotation(float degrees) {
    SetLocalRotation(_parent ? TurnSign(*_parent) * (degrees - _parent->Rotation()) : degrees);
}

void Node::RefreshWorld() const {
    const Affine local = Affine::From(_position, _rotation, _scale);
    _world = _parent ? _parent->WorldTransform() * local : local;
    _worldIsStale = false;
    _drawnAreaIsKnown = false;
    // Skips 0 when the counter wraps, so no refresh leaves the stamp at 0.
    if (++_transformStamp == 0)
        _transformStamp = 1;
}

// The early return is right only while no node is fresh beneath a stale parent.
void Node::MarkWorldStale() {
    // Everything below a stale node is stale already.
    if (std::exchange(_worldIsStale, true))
        return;
    // Children lie apart on the heap: asking for all of them first overlaps the waits.
    for (Node* child : _children)
        __builtin_prefetch(child, 1);
    for (Node* child : _children)
        child->MarkWorldStale();
}

} // namespace brackwold
