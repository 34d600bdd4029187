/*
 * Checks rounding at ties and limits, angle differences across the full turn, and the inverse of a
 * composed transform.
 */
#include "base/math/affine.h"
#include "base/math/scalar.h"

#include <gtest/gtest.h>

namespace brackwold {

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2},          {2.5, 2},          {-2.5, -2},
                                            {NAN, 0}, {1e30, INT32_MAX}, {-1e30, INT32_MIN}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(RoundToInt(value), rounded) << value;
    // 1e19 exceeds the largest 64-bit integer, about 9.22e18.
    EXPECT_EQ(RoundToLong(1e19), INT64_MAX);
}

TEST(Scalar, AnglesTakeTheShortWayRound) {
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    // From -710 to 350 is 1060 degrees; less three turns, that leaves -20.
    EXPECT_FLOAT_EQ(DeltaAngle(-710, 350), -20);
}

TEST(Affine, InverseUndoesAMirroredUnevenChain) {
    // Uneven scales combined with rotations produce shear, which simply inverting position, angle
    // and scale would not undo.
    const Affine chain = Affine::From({3, -2}, 40, {-2, 0.5f}) * Affine::From({1, 1}, -75, {3, 1});
    EXPECT_LT(Distance(chain.Inverse().ApplyToPoint(chain.ApplyToPoint({5, 7})), {5, 7}), 1e-4f);
}

} // namespace brackwold
