/*
 * Answers the geometric questions of contacts and queries for circles and polygons. Most of them
 * rest on `ClosestPoint`: a point is inside when it is its own closest point, and a circle
 * overlaps a polygon when the closest point to its centre is within its radius. `Sweep` shrinks
 * the moving circle to a ray and grows the target by its radius instead.
 */
#include "engine/physics/shape.h"

#include <span>

namespace brackwold {
namespace {

constexpr float Never = std::numeric_limits<float>::infinity();

struct Edge {
    Vec2 From;
    Vec2 To;

    Vec2 ClosestPoint(Vec2 point) const {
        const Vec2 along = To - From;
        return along.IsZero() ? From : Lerp(From, To, Dot(point - From, along) / along.LengthSquared());
    }
    // True when the two points lie strictly on opposite sides of the line. An end exactly on it
    // does not count, which leaves mere touches to the corner tests in `Overlaps`.
    bool Separates(Vec2 a, Vec2 b) const { return Cross(To - From, a - From) * Cross(To - From, b - From) < 0; }
    bool Crosses(const Edge& other) const { return Separates(other.From, other.To) && other.Separates(From, To); }
};

Edge EdgeAt(std::span<const Vec2> points, std::size_t index) {
    return {points[index], points[index + 1 == points.size() ? 0 : index + 1]};
}

// Counts the edges that a ray to the right crosses; an odd number means inside, whichever way the
// polygon winds. From (1, 1) in a square from 0 to 2 only the edge at x 2 counts. Comparing with
// `>` at both ends counts a corner at the ray's height once where the outline passes through, and
// skips level edges, which would divide by zero.
bool Encloses(std::span<const Vec2> points, Vec2 point) {
    bool isInside = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [from, to] = EdgeAt(points, i);
        if ((from.Y > point.Y) != (to.Y > point.Y) &&
            point.X < from.X + (point.Y - from.Y) / (to.Y - from.Y) * (to.X - from.X))
            isInside = !isInside;
    }
    return isInside;
}

bool EdgesCross(std::span<const Vec2> first, std::span<const Vec2> second) {
    for (std::size_t i = 0; i < first.size(); ++i)
        for (std::size_t j = 0; j < second.size(); ++j)
            if (EdgeAt(first, i).Crosses(EdgeAt(second, j)))
                return true;
    return false;
}

bool HoldsCornerOf(const Shape& outer, const Shape& inner) {
    return std::ranges::any_of(inner.Points, [&](Vec2 point) { return outer.Contains(point); });
}

float RayToCircle(Vec2 origin, Vec2 direction, Vec2 center, float radius) {
    const float along = Dot(center - origin, direction);
    const float aside = Cross(center - origin, direction);
    if (along < 0 || std::abs(aside) > radius)
        return Never;
    // Half the chord is taken off the distance to the centre's level: 5 ahead and 3 aside with
    // radius 5 gives 5 - 4 = 1.
    return std::max(0.0f, along - std::sqrt(radius * radius - aside * aside));
}

/// Meets the side of an edge that has been thickened by a radius. Its round ends are tested as circles.
float RayToEdge(Vec2 origin, Vec2 direction, Edge edge, float radius) {
    const Vec2 along = edge.To - edge.From;
    Vec2 normal = along.Perpendicular().Normalized();
    normal *= Sign(Dot(origin - edge.From, normal));
    const float approach = -Dot(direction, normal);
    if (approach <= 0)
        return Never;
    // The gap to the thickened side, divided by the speed towards it. From 4 above the edge with
    // radius 1 and direction (0.8, -0.6), that is (4 - 1) / 0.6 = 5.
    const float distance = (Dot(origin - edge.From, normal) - radius) / approach;
    // Not divided by the edge's length, hence the squared length as its upper limit below.
    const float place = Dot(origin + direction * distance - edge.From, along);
    return distance >= 0 && place >= 0 && place <= along.LengthSquared() ? distance : Never;
}

} // namespace

Rect Shape::Bounds() const {
    if (IsCircle())
        return Rect{Center, Center}.Expanded(Radius);
    Rect bounds{Points[0], Points[0]};
    for (const Vec2 point : Points) {
        bounds.Min = {std::min(bounds.Min.X, point.X), std::min(bounds.Min.Y, point.Y)};
        bounds.Max = {std::max(bounds.Max.X, point.X), std::max(bounds.Max.Y, point.Y)};
    }
    return bounds;
}

Vec2 Shape::ClosestPoint(Vec2 point) const {
    if (IsCircle())
        return MoveTowards(Center, point, Radius);
    if (Encloses(Points, point))
        return point;
    Vec2 closest = Points[0];
    for (std::size_t i = 0; i < Points.size(); ++i) {
        const Vec2 candidate = EdgeAt(Points, i).ClosestPoint(point);
        if (DistanceSquared(candidate, point) < DistanceSquared(closest, point))
            closest = candidate;
    }
    return closest;
}

bool Shape::Contains(Vec2 point) const {
    return (ClosestPoint(point) - point).IsZero();
}

bool Shape::Overlaps(const Shape& other) const {
    if (IsCircle() && other.IsCircle())
        return DistanceSquared(Center, other.Center) <= (Radius + other.Radius) * (Radius + other.Radius);
    if (IsCircle())
        return DistanceSquared(other.ClosestPoint(Center), Center) <= Radius * Radius;
    if (other.IsCircle())
        return other.Overlaps(*this);
    // Two crossed bars hold none of each other's corners, and a polygon wholly inside another
    // crosses no edge, so both kinds of test are needed, the corners in both directions.
    return EdgesCross(Points, other.Points) || HoldsCornerOf(*this, other) || HoldsCornerOf(other, *this);
}

std::optional<float> Shape::Sweep(Vec2 origin, float radius, Vec2 direction) const {
    if (Overlaps({origin, radius}))
        return 0.0f;
    if (direction.IsZero())
        return std::nullopt;
    float nearest = IsCircle() ? RayToCircle(origin, direction, Center, Radius + radius) : Never;
    for (std::size_t i = 0; i < Points.size(); ++i)
        nearest = std::min({nearest, RayToCircle(origin, direction, Points[i], radius),
                            RayToEdge(origin, direction, EdgeAt(Points, i), radius)});
    return nearest == Never ? std::nullopt : std::optional(nearest);
}

} // namespace brackwold
