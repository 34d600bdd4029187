#include "backend/server/listener_holds.h"

#include <array>
#include <map>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// Which WebSocket a full node may close for a new client: never a player's only one.
TEST(ListenerHoldsTest, WhatMakesRoomIsNoPlayersOnlySocketAndTheRichestAccountsQuietestFirst) {
    using enum ListenerHolds::Refusal;
    ListenerHolds holds(3, 4);
    std::array<int, 6> sockets{};
    const auto at = [&](int i) -> ListenerHolds::Holder { return &sockets[static_cast<std::size_t>(i)]; };
    std::map<ListenerHolds::Holder, std::uint64_t> quiet;
    const auto beyond = [&] { return holds.Beyond([&](ListenerHolds::Holder socket) { return quiet.at(socket); }); };
    for (int i = 0; i < 6; ++i)
        quiet[at(i)] = 100 - static_cast<std::uint64_t>(i);

    // A player alone on its socket, and one with a listener on two.
    ASSERT_EQ(holds.Take("one", at(0)), None);
    EXPECT_EQ(beyond(), nullptr) << "a player's only socket";
    ASSERT_EQ(holds.Take("two", at(1)), None);
    ASSERT_EQ(holds.Take("two", at(2)), None);
    EXPECT_EQ(beyond(), at(2)) << "the quieter of the two";
    // A socket that also carries the only listener of another account stays.
    ASSERT_EQ(holds.Take("lone", at(2)), None);
    EXPECT_EQ(beyond(), at(1));
    holds.Give("lone", at(2));

    // Bounds: sockets, then listeners.
    ASSERT_EQ(holds.Take("two", at(3)), None);
    EXPECT_EQ(holds.Take("two", at(4)), Sockets) << "a fourth socket";
    ASSERT_EQ(holds.Take("two", at(1)), None);
    EXPECT_EQ(holds.Take("two", at(1)), Listeners) << "a fifth listener";
    EXPECT_EQ(holds.Take("two", at(4)), Sockets) << "a socket beyond its share is refused for that, whatever else";
    EXPECT_EQ(beyond(), at(3)) << "the quietest of the account that holds the most";

    // One that is made to go counts no more at once, so that the next asked is not the account's last.
    holds.Release(at(3));
    holds.Release(at(2));
    EXPECT_EQ(beyond(), nullptr);
    holds.Give("two", at(2));
    holds.Give("two", at(1));
    EXPECT_EQ(holds.Take("two", at(4)), None) << "their places came back";

    // Listeners without a sign-in are no player's: their socket goes first, unless it carries an account's too.
    EXPECT_EQ(holds.Take(std::nullopt, at(5)), None);
    EXPECT_EQ(beyond(), at(5));
    ASSERT_EQ(holds.Take("three", at(5)), None);
    EXPECT_NE(beyond(), at(5));
    holds.Give("three", at(5));
    EXPECT_EQ(beyond(), at(5));
}

} // namespace
} // namespace brackwold
