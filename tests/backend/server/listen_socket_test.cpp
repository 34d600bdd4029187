// The game's listening socket against a stand-in for a node, in ways that a real node meets only now and then.

#include "backend/server/http_client.h"
#include "listen_stand_in.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using Clock = ListenStandIn::Clock;
using Answer = ListenStandIn::Answer;

// A node's close frame is its word that the socket held nothing it wanted, whatever ends the connection after it: the
// game connects again only when it has a listener to send, not at once.
TEST(ListenSocketTest, ANodesCloseFrameIsItsWordHoweverTheConnectionEndsAfterIt) {
    struct Case {
        const char* Name;
        Answer Ending;
    };
    for (const Case& test : {Case{"the whole handshake", Answer::CloseWhole},
                             Case{"a reset after the client's answer", Answer::CloseThenResetAfterTheAnswer},
                             Case{"a reset at once", Answer::CloseThenReset}}) {
        SCOPED_TRACE(test.Name);
        ListenStandIn node(test.Ending);
        const ListenSocket game(node.Url(), [](const Wire::SnapshotMessage&) {}, [] {});
        ASSERT_EQ(node.AwaitUpgrades(1, 5s).size(), 1u);
        // The socket's first pause is a tenth of a second.
        EXPECT_EQ(node.AwaitUpgrades(2, 600ms).size(), 1u) << "it connected again with nothing to send";
    }
}

// Games that a full node declined together ask again once its Retry-After has passed, each up to a fifth of it later
// at random, rather than all in the same instant.
TEST(ListenSocketTest, GamesThatAFullNodeDeclinedTogetherAskAgainSpreadOverAFifthOfItsRetryAfter) {
    constexpr std::size_t games = 16;
    ListenStandIn node(Answer::Decline);
    std::vector<std::unique_ptr<ListenSocket>> declined;
    declined.reserve(games);
    for (std::size_t g = 0; g < games; ++g)
        declined.push_back(std::make_unique<ListenSocket>(node.Url(), [](const Wire::SnapshotMessage&) {}, [] {}));
    const std::vector<Clock::time_point> upgrades = node.AwaitUpgrades(2 * games, 10s);
    declined.clear();
    ASSERT_GE(upgrades.size(), 2 * games);
    const auto first = upgrades.begin();
    const auto second = first + games;
    ASSERT_LT(*std::prev(second) - *first, 500ms) << "the games did not ask together";
    EXPECT_GE(*second - *first, 1s) << "one asked again before the Retry-After";
    // Sixteen draws over a fifth of a second all fall within 40 ms of each other once in two billion times.
    EXPECT_GE(*std::prev(second + games) - *second, 40ms) << "they asked again in the same instant";
    EXPECT_LE(*std::prev(second + games) - *std::prev(second), 1200ms + 300ms) << "one waited past its spread";
}

} // namespace
} // namespace brackwold
