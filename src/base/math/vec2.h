#pragma once

#include "base/math/scalar.h"

#include <cmath>

namespace brackwold {

/// A point or a direction. X runs right and Y runs up; angles are degrees, anticlockwise from +X.
struct Vec2 {
    float X = 0;
    float Y = 0;

    static constexpr Vec2 Zero() { return {0, 0}; }
    static constexpr Vec2 One() { return {1, 1}; }
    static constexpr Vec2 Up() { return {0, 1}; }
    static constexpr Vec2 Down() { return {0, -1}; }
    static constexpr Vec2 Left() { return {-1, 0}; }
    static constexpr Vec2 Right() { return {1, 0}; }
    static constexpr Vec2 Uniform(float value) { return {value, value}; }
    static Vec2 FromAngle(float degrees) {
        return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
    }

    constexpr float LengthSquared() const { return X * X + Y * Y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    float Angle() const { return std::atan2(Y, X) * RadiansToDegrees; }

    /// True for vectors too short to have a direction.
    constexpr bool IsZero() const { return LengthSquared() < 1e-10f; }

    /// The unit vector of the same direction, or zero when there is no direction.
    Vec2 Normalized() const { return IsZero() ? Vec2{} : *this / Length(); }
    Vec2 ClampedTo(float maxLength) const { return Length() > maxLength ? Normalized() * maxLength : *this; }

    /// A quarter turn anticlockwise.
    constexpr Vec2 Perpendicular() const { return {-Y, X}; }
    Vec2 Rotated(float degrees) const {
        const Vec2 turn = FromAngle(degrees);
        return {X * turn.X - Y * turn.Y, X * turn.Y + Y * turn.X};
    }

    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr Vec2& operator/=(float divisor) { return *this = *this / divisor; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator*(float factor, Vec2 vector) {
    return vector * factor;
}

constexpr float Dot(Vec2 a, Vec2 b) {
    return a.X * b.X + a.Y * b.Y;
}

/// Positive when b lies anticlockwise of a.
constexpr float Cross(Vec2 a, Vec2 b) {
    return a.X * b.Y - a.Y * b.X;
}

inline float Distance(Vec2 a, Vec2 b) {
    return (b - a).Length();
}

constexpr float DistanceSquared(Vec2 a, Vec2 b) {
    return (b - a).LengthSquared();
}

/// The turn from one direction to another, in -180..180 degrees.
inline float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), Dot(from, to)) * RadiansToDegrees;
}

/// The normal must have length 1.
constexpr Vec2 Reflect(Vec2 direction, Vec2 normal) {
    return direction - normal * (2 * Dot(direction, normal));
}

/// Never passes the target.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

} // namespace brackwold
