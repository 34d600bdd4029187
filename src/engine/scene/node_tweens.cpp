/*
 * Builds tweens that move, turn, scale, punch or shake a node. Each public function wraps a getter
 * and a setter in a TweenProperty, hands it to a Tween factory and links the result to the node.
 * The helpers choose what is read and written: a world or local value, one axis of it, or a
 * widget's offset. Whether the node has a Widget is asked once, when the tween is built.
 */
#include "engine/scene/node_tweens.h"

#include "engine/canvas/widget.h"

namespace brackwold {

namespace {

// The closures follow their handle without a test, so they must not run once the node is gone;
// hence the SetLink in each function below.
template <typename T>
TweenProperty PropertyOf(Node& node, T (Node::*get)() const, void (Node::*set)(T)) {
    const Handle<Node> target(node);
    return {[target, get] { return (*target.*get)(); }, [target, set](T value) { (*target.*set)(value); }};
}

/// A widget that has only just appeared is given its place before a tween takes its position as the start.
TweenProperty AfterLayout(Node& node, TweenProperty position) {
    const Handle<Widget> widget(node.Get<Widget>());
    if (!widget)
        return position;
    // The layout is rebuilt on each read, before the position is taken; a write goes straight to
    // the position.
    return {[widget, position] {
                widget->RebuildLayout();
                return position.Get().As<Vec2>();
            },
            [position](Vec2 value) { position.Set(value); }};
}

TweenProperty Position(Node& node) {
    return AfterLayout(node, PropertyOf(node, &Node::Position, &Node::SetPosition));
}

TweenProperty LocalPosition(Node& node) {
    return AfterLayout(node, PropertyOf(node, &Node::LocalPosition, &Node::SetLocalPosition));
}

/// What a passing jolt moves. For a widget that is its offset, so that it ends at home even if home moves meanwhile.
TweenProperty Displacement(Node& node) {
    // A node without a Widget has no offset, so there the jolt works on the local position.
    const Handle<Widget> widget(node.Get<Widget>());
    if (!widget)
        return LocalPosition(node);
    return {[widget] { return widget->Offset(); }, [widget](Vec2 offset) { widget->SetOffset(offset); }};
}

TweenProperty Scale(Node& node) {
    return PropertyOf<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale);
}

TweenProperty Rotation(Node& node) {
    return PropertyOf(node, &Node::LocalRotation, &Node::SetLocalRotation);
}

/// One coordinate of a vector. The other is left to whoever else moves it.
TweenProperty Axis(const TweenProperty& vector, float Vec2::* axis) {
    return {[vector, axis] { return vector.Get().As<Vec2>().*axis; },
            [vector, axis](float coordinate) {
                // Read afresh on each write: with (3, 7) and an X of 5 this sets (5, 7), but if
                // another tween has since moved Y to 8, it sets (5, 8). So an X and a Y tween can
                // share a node.
                Vec2 value = vector.Get().As<Vec2>();
                value.*axis = coordinate;
                vector.Set(value);
            }};
}

} // namespace

Tween TweenMove(Node& node, Vec2 to, float seconds) {
    return Tween::To(Position(node), to, seconds).SetLink(node);
}

// Under a turned parent both local coordinates may change, since SetPosition converts the whole
// vector.
Tween TweenMoveX(Node& node, float to, float seconds) {
    return Tween::To(Axis(Position(node), &Vec2::X), to, seconds).SetLink(node);
}

Tween TweenMoveY(Node& node, float to, float seconds) {
    return Tween::To(Axis(Position(node), &Vec2::Y), to, seconds).SetLink(node);
}

Tween TweenLocalMove(Node& node, Vec2 to, float seconds) {
    return Tween::To(LocalPosition(node), to, seconds).SetLink(node);
}

Tween TweenLocalMoveX(Node& node, float to, float seconds) {
    return Tween::To(Axis(LocalPosition(node), &Vec2::X), to, seconds).SetLink(node);
}

Tween TweenLocalMoveY(Node& node, float to, float seconds) {
    return Tween::To(Axis(LocalPosition(node), &Vec2::Y), to, seconds).SetLink(node);
}

Tween TweenScale(Node& node, TweenValue to, float seconds) {
    return Tween::To(Scale(node), to, seconds).SetLink(node);
}

Tween TweenScaleX(Node& node, float to, float seconds) {
    return Tween::To(Axis(Scale(node), &Vec2::X), to, seconds).SetLink(node);
}

Tween TweenScaleY(Node& node, float to, float seconds) {
    return Tween::To(Axis(Scale(node), &Vec2::Y), to, seconds).SetLink(node);
}

Tween TweenJump(Node& node, Vec2 to, float height, int jumps, float seconds) {
    return Tween::JumpTo(Position(node), to, height, jumps, seconds).SetLink(node);
}

Tween TweenRotate(Node& node, float toDegrees, float seconds) {
    return Tween::To(Rotation(node), toDegrees, seconds).SetLink(node);
}

Tween PunchScale(Node& node, TweenValue amount, float seconds, Punch punch) {
    return Tween::PunchBy(Scale(node), amount, seconds, punch).SetLink(node);
}

// The amount is in the parent's space, or an offset for a widget, and not in the world as with
// TweenMove.
Tween PunchPosition(Node& node, Vec2 amount, float seconds, Punch punch) {
    return Tween::PunchBy(Displacement(node), amount, seconds, punch).SetLink(node);
}

Tween PunchRotation(Node& node, float degrees, float seconds, Punch punch) {
    return Tween::PunchBy(Rotation(node), degrees, seconds, punch).SetLink(node);
}

Tween ShakePosition(Node& node, float strength, float seconds, Shake shake) {
    return Tween::ShakeBy(Displacement(node), strength, seconds, shake).SetLink(node);
}

Tween ShakeRotation(Node& node, float degrees, float seconds, Shake shake) {
    return Tween::ShakeBy(Rotation(node), degrees, seconds, shake).SetLink(node);
}

// Works on the local scale, so the parent is untouched while the children shake along.
Tween ShakeScale(Node& node, float strength, float seconds, Shake shake) {
    return Tween::ShakeBy(Scale(node), strength, seconds, shake).SetLink(node);
}

} // namespace brackwold
