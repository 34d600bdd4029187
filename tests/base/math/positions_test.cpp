/*
 * Checks point layouts on arcs and circles, and the range of AngleTo.
 */
#include "base/math/positions.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, "") {
    return Distance(arg, {static_cast<float>(x), static_cast<float>(y)}) < 1e-3f;
}

TEST(Positions, ArcsAreCentredOnUpAndASinglePointIsSpecial) {
    // The last argument divides the full turn: a quarter spans 45 to 135 degrees, so three points
    // lie 45 degrees apart.
    EXPECT_THAT(CalculatePositionsInArc(3, 1, 4), ElementsAre(IsAt(0.7071, 0.7071), IsAt(0, 1), IsAt(-0.7071, 0.7071)));
    EXPECT_THAT(CalculatePositionsInArc(1, 2, 4), ElementsAre(IsAt(0, 2)));
    EXPECT_THAT(CalculatePositionsInCircle(4, 2), ElementsAre(IsAt(2, 0), IsAt(0, 2), IsAt(-2, 0), IsAt(0, -2)));
    // A lone point sits in the centre, whatever the radius.
    EXPECT_THAT(CalculatePositionsInCircle(1, 2), ElementsAre(IsAt(0, 0)));
}

TEST(Positions, AnglesStayBelowAFullTurn) {
    EXPECT_FLOAT_EQ(AngleTo({}, {0, -1}), 270);
    // The angle is a hair below zero; adding 360 in float would round to exactly 360.
    EXPECT_LT(AngleTo({}, {1, -1e-9f}), 360);
}

} // namespace
} // namespace brackwold
