/*
 * Computes angles in degrees and places points around the origin, evenly in an arc or circle or at
 * random, while GetRandomPoint draws within a given area.
 */
#include "base/math/positions.h"

#include "base/random/i_random.h"

#include <algorithm>

namespace brackwold {

namespace {

constexpr float FullTurn = 360;
constexpr float StraightUp = 90;

} // namespace

float AngleTo(Vec2 from, Vec2 to) {
    const float angle = (to - from).Angle();
    return angle < 0 ? std::fmod(angle + FullTurn, FullTurn) : angle;
}

std::vector<Vec2> CalculatePositionsInArc(int amount, float radius, int circleParts) {
    const float arc = FullTurn / static_cast<float>(circleParts);
    std::vector<Vec2> points;
    for (int i = 0; i < amount; ++i) {
        // Three points with circleParts 4 span 90 degrees and get shares 0, 0.5 and 1, so angles
        // 45, 90 and 135. A single point takes the middle, which also avoids dividing by zero.
        const float share = amount == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(amount - 1);
        points.push_back(Vec2::FromAngle(StraightUp + arc * (share - 0.5f)) * radius);
    }
    return points;
}

std::vector<Vec2> CalculatePositionsInCircle(int amount, float radius) {
    if (amount == 1)
        return {Vec2::Zero()};
    std::vector<Vec2> points;
    points.reserve(static_cast<std::size_t>(std::max(amount, 0)));
    // Dividing by amount - 1 would put the last point on the first; this way four points lie at 0,
    // 90, 180 and 270.
    for (int i = 0; i < amount; ++i)
        points.push_back(Vec2::FromAngle(FullTurn * static_cast<float>(i) / static_cast<float>(amount)) * radius);
    return points;
}

Vec2 GetRandomPoint(const Rect& area, IRandom& random) {
    return {random.Range(area.Min.X, area.Max.X), random.Range(area.Min.Y, area.Max.Y)};
}

Vec2 InsideUnitBall(IRandom& random) {
    const float height = random.Range(-1.0f, 1.0f);
    // The cube root spreads points evenly through the ball's volume. The square root is how far a
    // point of the unit sphere at this height lies from the axis, so the ball is seen flat.
    const float distance = std::cbrt(random.Value()) * std::sqrt(1 - height * height);
    return random.Direction() * distance;
}

Vec2 GetPointOnUnitSphereCap(Vec2 direction, float degrees, IRandom& random) {
    const Vec2 tilt = Vec2::FromAngle(random.Range(0.0f, degrees));
    // One coordinate of a random direction stands for turning the tilt around the axis, so the
    // result is at most about 1 long.
    const float sideways = random.InsideUnitCircle().Normalized().Y;
    const Vec2 axis = direction.Normalized();
    return axis * tilt.X + axis.Perpendicular() * (tilt.Y * sideways);
}

} // namespace brackwold
