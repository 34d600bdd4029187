/*
 * Moves nodes along circles, one step a frame. Each public mover builds a function from eased
 * progress to a point and hands it to Follow, which owns the timing, the waiting and the
 * cancelling.
 */
#include "game/powerups/views/weapon_helpers.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"

namespace brackwold {
namespace {

/// Places the node once a frame at the point for the eased progress. True if it got to the end.
Task<bool> Follow(Handle<Node> node, std::function<Vec2(float)> pointAt, float duration, Ease ease,
                  CancellationToken token) {
    // No step is made for progress 1: with frames of 0.4 of the duration, the node is placed at 0,
    // 0.4 and 0.8, and then the loop ends.
    for (float progress = 0; progress < 1;) {
        node->SetPosition(pointAt(Eased(ease, progress)));
        // Without a positive duration there is one step and one frame of waiting, and no division
        // by zero.
        progress = duration > 0 ? progress + FrameLoop::Current().DeltaTime() / duration : 1;
        co_await NextFrame();
        // Both may have changed during the wait, so they are checked before the node is touched
        // again.
        if (token.IsCancellationRequested() || !node)
            co_return false;
    }
    co_return true;
}

float RadiusThatReaches(Vec2 start, Vec2 end, float radius) {
    const float halfChord = Distance(start, end) / 2;
    return halfChord > std::abs(radius) ? halfChord : radius;
}

Vec2 PointOnArc(Vec2 start, Vec2 end, float radius, float fraction) {
    const Vec2 chord = end - start;
    // Equal ends give no direction to set the centre off from.
    if (chord.IsZero())
        return end;
    // The centre's distance from the chord, by Pythagoras: radius 5 and chord 6 give the root of
    // 25 - 9, which is 4. For a half circle, rounding could take the difference below zero, hence
    // the max.
    const float depth = std::sqrt(std::max(radius * radius - chord.LengthSquared() / 4, 0.0f));
    const Vec2 centre = start + chord / 2 - chord.Normalized().Perpendicular() * std::copysign(depth, radius);
    // The sense comes from the radius, since for a half circle both ways round are equally short.
    const float turn = -std::copysign(SignedAngle(start - centre, end - centre), radius);
    return centre + (start - centre).Rotated(turn * fraction);
}

} // namespace

Task<> ArcPath(Handle<Node> node, Vec2 end, float radius, float duration, Ease ease, CancellationToken token) {
    const Vec2 start = node->Position();
    radius = RadiusThatReaches(start, end, radius);
    const auto pointAt = [=](float fraction) { return PointOnArc(start, end, radius, fraction); };
    // Follow stops short of the last point, so a completed run is put exactly on the end.
    if (co_await Follow(node, pointAt, duration, ease, token))
        node->SetPosition(end);
}

Task<> ArcPathFollowEnd(Handle<Node> node, Handle<Node> end, float radius, float duration, Ease ease,
                        CancellationToken token) {
    // The goal is remembered between steps, so when the end node goes away the arc runs on to its
    // last known position. The end node must exist when the call is made.
    const auto pointAt = [start = node->Position(), goal = end->Position(), end, radius](float fraction) mutable {
        if (end)
            goal = end->Position();
        radius = RadiusThatReaches(start, goal, radius);
        return PointOnArc(start, goal, radius, fraction);
    };
    co_await Follow(node, pointAt, duration, ease, token);
}

Task<> RotateAroundPivotFromInitialPosition(Handle<Node> node, Vec2 pivot, float radius, float angle, float duration,
                                            Ease ease, CancellationToken token) {
    // Only the direction comes from the node; its distance is replaced by the radius at the first
    // step. Starting at 30 degrees with an angle of 90, an eased progress of 0.5 lies at 75.
    const float startAngle = (node->Position() - pivot).Angle();
    const auto pointAt = [=](float fraction) {
        return pivot + Vec2::FromAngle(startAngle + angle * fraction) * std::abs(radius);
    };
    co_await Follow(node, pointAt, duration, ease, token);
}

} // namespace brackwold
