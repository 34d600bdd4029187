#include "game/app/probes/ram_usage.h"

#include <cstring>
#include <memory>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// What the game holds shows in what it reports, in every build: 64 MiB held add some 67 MB, and let go, they leave.
TEST(RamUsage, CountsWhatTheGameHolds) {
    constexpr std::size_t Held = 64 << 20;
    const int before = GetRamUsageMb();
    auto block = std::make_unique<char[]>(Held);
    std::memset(block.get(), 1, Held);
    // Seen from outside, so that no optimiser drops a block that nothing reads.
    char* volatile seen = block.get();
    (void)seen;
    const int holding = GetRamUsageMb();
    block.reset();
    const int after = GetRamUsageMb();
    EXPECT_GE(holding - before, 66) << "MB, from " << before;
    EXPECT_LE(after - before, 1) << "MB, from " << before;
}

} // namespace
} // namespace brackwold
