#pragma once

#include "base/tween/tween.h"
#include "engine/scene/node.h"

// The everyday tweens. Each is linked to the node that it changes, so it dies with it and KillTweens(node) finds it.
// Where a scale is asked for, one number is a uniform one.

namespace brackwold {

/// In the world.
Tween TweenMove(Node& node, Vec2 to, float seconds);
Tween TweenMoveX(Node& node, float to, float seconds);
Tween TweenMoveY(Node& node, float to, float seconds);
Tween TweenJump(Node& node, Vec2 to, float height, int jumps, float seconds);

/// Within the parent.
Tween TweenLocalMove(Node& node, Vec2 to, float seconds);
Tween TweenLocalMoveX(Node& node, float to, float seconds);
Tween TweenLocalMoveY(Node& node, float to, float seconds);
Tween TweenScale(Node& node, TweenValue to, float seconds);
Tween TweenScaleX(Node& node, float to, float seconds);
Tween TweenScaleY(Node& node, float to, float seconds);

/// Through every angle in between, so 720 is two turns from 0. For the short way, aim at
/// `node.LocalRotation() + DeltaAngle(node.LocalRotation(), goal)`.
Tween TweenRotate(Node& node, float toDegrees, float seconds);

/// These end on the value that they find, so one that starts in the middle of another keeps a part of it. For repeated
/// hits, make one with KeepAlive and Restart it.
Tween PunchScale(Node& node, TweenValue amount, float seconds, Punch punch = {});
Tween PunchPosition(Node& node, Vec2 amount, float seconds, Punch punch = {});
Tween PunchRotation(Node& node, float degrees, float seconds, Punch punch = {});
Tween ShakePosition(Node& node, float strength, float seconds, Shake shake = {});
Tween ShakeRotation(Node& node, float degrees, float seconds, Shake shake = {});
Tween ShakeScale(Node& node, float strength, float seconds, Shake shake = {});

/// Any property of a component: `TweenMember(bar, &Image::FillAmount, &Image::SetFillAmount, 1, 0.3f)`.
template <typename Target, typename Getter, typename Setter>
Tween TweenMember(Target& component, Getter get, Setter set, TweenValue to, float seconds) {
    const Handle<Target> target(component);
    TweenProperty property([target, get] { return std::invoke(get, *target); },
                           [target, set](auto value) { std::invoke(set, *target, value); });
    return Tween::To(std::move(property), to, seconds).SetLink(component.GetNode());
}

/// For widgets and for drawables.
template <typename Target>
Tween TweenFade(Target& component, float toAlpha, float seconds) {
    return TweenMember(component, &Target::Alpha, &Target::SetAlpha, toAlpha, seconds);
}

template <typename Target>
Tween TweenColor(Target& component, Color to, float seconds) {
    return TweenMember(component, &Target::GetColor, &Target::SetColor, to, seconds);
}

/// Slides a widget to an offset from where layout puts it; zero is home.
template <typename Target>
Tween TweenOffset(Target& widget, Vec2 to, float seconds) {
    return TweenMember(widget, &Target::Offset, &Target::SetOffset, to, seconds);
}

} // namespace brackwold
