/*
 * Checks how repeated turns are timed for something that stays in contact. The tests enter and
 * leave one visitor, and a helper advances the clock and counts the turns given, so re-entry,
 * refusal, a new life and destruction each show as a number.
 */
#include "game/run/player/views/timed_contacts.h"

#include <gtest/gtest.h>

namespace brackwold {

namespace {

struct Visitor final : Tracked {};

class TimedContactsTest : public testing::Test {
protected:
    /// With an interval of one second, in steps of a quarter.
    int TurnsIn(int steps, bool isAble = true) {
        int turns = 0;
        for (int step = 0; step < steps; ++step) {
            Contacts.Advance(0.25f, 1, [&](const auto&) {
                turns += isAble;
                return isAble;
            });
        }
        return turns;
    }

    TimedContacts<Visitor> Contacts;
    Visitor Enemy;
};

TEST_F(TimedContactsTest, ComingBackWithinTheIntervalNeitherHastensNorEndsTheTurns) {
    Contacts.Enter(Enemy, 1);
    EXPECT_EQ(TurnsIn(1), 1);
    Contacts.Exit(Enemy);
    EXPECT_EQ(TurnsIn(1), 0);
    Contacts.Enter(Enemy, 1);
    EXPECT_EQ(TurnsIn(2), 0);
    // Three steps have passed since the first turn, so the next falls on step 1 of these nine,
    // then on steps 5 and 9.
    EXPECT_EQ(TurnsIn(9), 3);
    Contacts.Exit(Enemy);
    EXPECT_EQ(TurnsIn(9), 0);
}

TEST_F(TimedContactsTest, AContactStaysDueUntilItIsAbleAndANewLifeIsDueAtOnce) {
    Contacts.Enter(Enemy, 1);
    TurnsIn(2, false);
    EXPECT_EQ(TurnsIn(1), 1);
    Contacts.Exit(Enemy);
    Contacts.Enter(Enemy, 2);
    EXPECT_EQ(TurnsIn(1), 1);
}

TEST_F(TimedContactsTest, ForgetsWhatWasDestroyed) {
    auto passing = std::make_unique<Visitor>();
    Contacts.Enter(*passing, 1);
    passing.reset();
    EXPECT_EQ(TurnsIn(4), 0);
}

} // namespace

} // namespace brackwold
