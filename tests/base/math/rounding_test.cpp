/*
 * Pins the results of the rounding functions at ties, signs and range limits.
 */
#include "base/math/rounding.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(Rounding, RewardsRoundToTidyAmounts) {
    using Cases = std::initializer_list<std::pair<int, int>>;
    // Ties go to the even hundred, so 150 and 250 both give 200. A positive value never drops to
    // 0: 49 becomes 100.
    for (const auto& [value, rounded] : Cases{{49, 100}, {149, 100}, {150, 200}, {250, 200}, {0, 0}, {-49, 0}})
        EXPECT_EQ(RoundValueToNearst100(value), rounded) << value;
    // Rounds upward; 100'000'001 is beyond what a float can hold exactly.
    for (const auto& [value, rounded] :
         Cases{{1, 100}, {100, 100}, {101, 200}, {-150, -100}, {100'000'001, 100'000'100}})
        EXPECT_EQ(RoundTo100(value), rounded) << value;
}

TEST(Rounding, AmountsRoundUpPastTheRangeOfAnInt) {
    const std::pair<double, std::int64_t> cases[] = {
        {3e9 + 0.25, 3'000'000'001}, {-0.5, 0}, {1e30, INT64_MAX}, {-1e30, INT64_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(CeilToLong(value), rounded) << value;
}

} // namespace
} // namespace brackwold
