/*
 * Checks the chat's rate limiter against times that the tests pass in as milliseconds, so nothing
 * sleeps and no clock is read. TryCount both decides and records: a line that it takes uses up a
 * place until it is a window old, a refused one does not. Wait then tells a refused sender how
 * long that lasts, and Senders shows how many senders are still held in memory.
 */
#include "backend/guilds/chat_rate_limiter.h"

#include <string>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

constexpr std::int64_t Minute = 60'000;

TEST(ChatRateLimiterTest, EachSenderHasItsOwnLimitOverASlidingWindow) {
    ChatRateLimiter limiter(3, Minute);
    EXPECT_TRUE(limiter.TryCount("ann", 0));
    EXPECT_TRUE(limiter.TryCount("ann", 10'000));
    EXPECT_TRUE(limiter.TryCount("ann", 20'000));
    EXPECT_FALSE(limiter.TryCount("ann", 30'000)) << "a fourth line within the minute";
    EXPECT_TRUE(limiter.TryCount("bob", 30'000)) << "another sender is not held up";
    EXPECT_FALSE(limiter.TryCount("ann", Minute - 1));
    EXPECT_TRUE(limiter.TryCount("ann", Minute)) << "the first line is a minute old";
    // At 69'999 the lines of 10'000, 20'000 and 60'000 count; the first of them leaves at 70'000.
    EXPECT_FALSE(limiter.TryCount("ann", Minute + 9'999)) << "a refused line took no place";
    EXPECT_TRUE(limiter.TryCount("ann", Minute + 10'000));
}

// A refused sender is told how long until its oldest line of the window no longer counts, as each line leaves it.
TEST(ChatRateLimiterTest, ARefusedSenderIsToldWhenItsNextLineIsTaken) {
    ChatRateLimiter limiter(2, Minute);
    ASSERT_TRUE(limiter.TryCount("ann", 1'000));
    ASSERT_TRUE(limiter.TryCount("bob", 2'000));
    ASSERT_TRUE(limiter.TryCount("ann", 30'000));
    ASSERT_FALSE(limiter.TryCount("ann", 45'000));
    EXPECT_EQ(limiter.Wait("ann", 45'000), Minute + 1'000 - 45'000);
    ASSERT_FALSE(limiter.TryCount("ann", Minute + 999));
    EXPECT_EQ(limiter.Wait("ann", Minute + 999), 1);
    ASSERT_TRUE(limiter.TryCount("ann", Minute + 1'000));
    ASSERT_FALSE(limiter.TryCount("ann", Minute + 5'000));
    // The lines of 30'000 and 61'000 count, so the wait runs to 90'000: 25'000 from now.
    EXPECT_EQ(limiter.Wait("ann", Minute + 5'000), 30'000 + Minute - (Minute + 5'000)) << "its second line is next";
    // Raised for one sender, as an address that many players share.
    EXPECT_TRUE(limiter.TryCount("gateway", 0, 3));
    EXPECT_TRUE(limiter.TryCount("gateway", 0, 3));
    EXPECT_TRUE(limiter.TryCount("gateway", 0, 3));
    EXPECT_FALSE(limiter.TryCount("gateway", 0, 3));

    // With a limit of 0 there is no line to wait for, so the wait is the whole window.
    ChatRateLimiter closed(0, Minute);
    EXPECT_FALSE(closed.TryCount("ann", 0));
    EXPECT_EQ(closed.Wait("ann", 0), Minute);
}

TEST(ChatRateLimiterTest, KeepsOnlyTheSendersThatItCanStillRefuse) {
    ChatRateLimiter limiter(20, Minute);
    for (int sender = 0; sender < 1000; ++sender)
        ASSERT_TRUE(limiter.TryCount("player" + std::to_string(sender), sender));
    EXPECT_EQ(limiter.Senders(), 1000U);
    EXPECT_TRUE(limiter.TryCount("late", Minute + 500));
    // At 60'500 the lines of 0 to 500 have expired: 499 senders remain, and "late" makes 500.
    EXPECT_EQ(limiter.Senders(), 500U) << "the first half's lines are a minute old";
    EXPECT_TRUE(limiter.TryCount("late", 3 * Minute));
    EXPECT_EQ(limiter.Senders(), 1U);

    ChatRateLimiter closed(0, Minute);
    EXPECT_FALSE(closed.TryCount("ann", 0));
    EXPECT_EQ(closed.Senders(), 0U) << "a refused sender with no lines is not kept";
}

} // namespace
} // namespace brackwold
