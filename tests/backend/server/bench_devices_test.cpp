#include "backend/server/bench_devices.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(DeviceTurnsTest, EachDeviceMakesItsCallsOfAMinuteInTurnAndNoMore) {
    DeviceTurns turns(3, 2);
    for (const std::size_t expected : {0u, 1u, 2u, 0u, 1u, 2u})
        EXPECT_EQ(turns.Next(100), expected);
    EXPECT_EQ(turns.Next(100), std::nullopt) << "every device has made its calls of the minute";
    EXPECT_EQ(turns.Next(100), std::nullopt);
    // The next minute counts anew, from where the turns stood.
    for (const std::size_t expected : {0u, 1u, 2u, 0u, 1u, 2u})
        EXPECT_EQ(turns.Next(101), expected);
    EXPECT_EQ(turns.Next(101), std::nullopt);
}

} // namespace
} // namespace brackwold
