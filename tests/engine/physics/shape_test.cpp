/*
 * Checks the plain geometry of shapes, with no world or engine behind it: whether two of them
 * overlap, and how far a circle can travel before it touches one. A shape is either a centre with
 * a radius or a list of corners with radius 0.
 */
#include "engine/physics/shape.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

Shape Box(Vec2 min, Vec2 max) {
    return {{}, 0, {min, {max.X, min.Y}, max, {min.X, max.Y}}};
}

TEST(Shape, OverlapsExactly) {
    // A concave outline with walls 1 thick around a hollow open at the top; a test against its
    // hull would wrongly report what lies inside.
    const Shape cup{{}, 0, {{0, 0}, {6, 0}, {6, 6}, {5, 6}, {5, 1}, {1, 1}, {1, 6}, {0, 6}}};
    const struct {
        const char* Name;
        Shape A;
        Shape B;
        bool Overlap;
    } cases[] = {
        {"circles whose boxes meet", {{0, 0}, 1}, {{1.5f, 1.5f}, 1}, false},
        {"circle off a corner", {{2.8f, 2.8f}, 1}, Box({0, 0}, {2, 2}), false},
        {"circle on a corner", {{2.6f, 2.6f}, 1}, Box({0, 0}, {2, 2}), true},
        {"circle within a box", {{1, 1}, 0.1f}, Box({0, 0}, {2, 2}), true},
        {"circle in a hollow", {{3, 4}, 1.5f}, cup, false},
        {"box in a hollow", Box({2, 2}, {4, 8}), cup, false},
        {"bars that cross", Box({-3, -1}, {3, 1}), Box({-1, -3}, {1, 3}), true},
        {"box within a box", Box({-3, -3}, {3, 3}), Box({-1, -1}, {1, 1}), true},
        {"equal boxes", Box({0, 0}, {1, 1}), Box({0, 0}, {1, 1}), true},
    };
    for (const auto& [name, a, b, overlap] : cases) {
        // Asked both ways round, as the answer must not depend on which shape is asked.
        EXPECT_EQ(a.Overlaps(b), overlap) << name;
        EXPECT_EQ(b.Overlaps(a), overlap) << name;
    }
}

TEST(Shape, SweptCircleMeetsSidesAndCorners) {
    const Shape box = Box({4, -1}, {6, 1});
    EXPECT_NEAR(box.Sweep({0, 0}, 0.5f, Vec2::Right()).value(), 3.5f, 1e-4f);
    // The circle passes 0.3 above the corner at (4, 1), so it touches when still 0.4 short of it,
    // since 0.3 and 0.4 give the radius 0.5.
    EXPECT_NEAR(box.Sweep({0, 1.3f}, 0.5f, Vec2::Right()).value(), 3.6f, 1e-4f);
    EXPECT_FALSE(box.Sweep({0, 1.6f}, 0.5f, Vec2::Right()));
    EXPECT_FALSE(box.Sweep({0, 0}, 0.5f, Vec2::Left()));
    EXPECT_FALSE(box.Sweep({0, 0}, 0.5f, {}));
}

} // namespace
} // namespace brackwold
