#include "backend/server/bench_capacity.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// Nodes that serve at most `Full` calls a second, with a p99 that grows with the rate they are sent.
struct Nodes {
    double Full = 10000;
    std::function<double(double rate)> P99;
    /// What a phase sent at a fixed rate answers: at most what the nodes serve, and none more.
    std::function<double(double rate)> Answered = [this](double rate) { return std::min(rate, Full); };
};

CapacitySearch Search(const Nodes& nodes, double boundMs, int halvings) {
    CapacitySearch search(boundMs, halvings);
    while (const std::optional<int> rate = search.Next()) {
        const double answered = *rate == 0 ? nodes.Full : nodes.Answered(*rate);
        search.Record({.Target = *rate, .Answered = answered, .P99 = nodes.P99(*rate == 0 ? nodes.Full : *rate)});
    }
    return search;
}

TEST(BenchCapacityTest, FindsTheHighestRateWithinTheBoundToTheSpanOfItsLastHalving) {
    // p99 from 1 ms idle to 9 ms full, rising as the square of the load: 5 ms at 7,071 calls a second.
    const Nodes nodes{.P99 = [](double rate) { return 1 + 8 * (rate / 10000) * (rate / 10000); }};
    const CapacitySearch search = Search(nodes, 5, 6);
    EXPECT_EQ(search.Phases().size(), 7U) << "open, then six halvings";
    EXPECT_LE(search.Capacity(), 7071);
    EXPECT_GE(search.Capacity(), 7071 - 10000.0 / 64);
}

TEST(BenchCapacityTest, NodesWithinTheBoundWhenFullServeAllTheyCan) {
    const Nodes nodes{.P99 = [](double) { return 2.0; }};
    const CapacitySearch search = Search(nodes, 5, 6);
    EXPECT_EQ(search.Phases().size(), 1U);
    EXPECT_EQ(search.Capacity(), 10000);
}

TEST(BenchCapacityTest, APhaseThatFellBehindItsRateMissesTheBoundWhateverItsLatency) {
    // A fixed rate measures each call from when it was sent, so nodes that cannot keep up still show short calls:
    // here they answer at most 6,000 a second, each in 1 ms, and only open shows their queue.
    Nodes nodes{.P99 = [](double rate) { return rate >= 10000 ? 20.0 : 1.0; }};
    nodes.Answered = [](double rate) { return std::min(rate, 6000.0); };
    const CapacitySearch search = Search(nodes, 5, 6);
    EXPECT_LE(search.Capacity(), 6000);
    EXPECT_GE(search.Capacity(), 6000 - 10000.0 / 64);
}

TEST(BenchCapacityTest, NoPhaseWithinTheBoundIsNoCapacity) {
    const Nodes nodes{.P99 = [](double) { return 9.0; }};
    const CapacitySearch search = Search(nodes, 5, 4);
    EXPECT_EQ(search.Phases().size(), 5U);
    EXPECT_EQ(search.Capacity(), 0);
}

} // namespace
} // namespace brackwold
