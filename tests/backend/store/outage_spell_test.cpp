#include "backend/store/outage_spell.h"

#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// A database that stops at once ends every connection's session, and the connections find it one after the other: an
// answer that was on its way as it stopped still arrives after the first of them met the loss, and a try to connect
// that was under way as it came back still fails after the first use that reached it. Such a use tells nothing of the
// database now, and the outage stays one however many connections meet it.
TEST(OutageSpellTest, AUseThatBeganBeforeAnOutageBeganOrEndedChangesNothing) {
    // Ended by the first use that goes through, as this is of the uses' order alone.
    OutageSpell spell({.Held = std::chrono::milliseconds(0)});
    const std::int64_t before = spell.UseBegins();
    EXPECT_EQ(spell.Failed({}, spell.UseBegins()), OutageNews::Begins);
    EXPECT_FALSE(spell.Succeeded(false, before));
    EXPECT_TRUE(spell.Lasts());
    EXPECT_EQ(spell.Failed({}, before), OutageNews::None) << "a second connection that meets the same loss";
    EXPECT_EQ(spell.Count(), 1);

    const std::int64_t during = spell.UseBegins();
    EXPECT_TRUE(spell.Succeeded(false, during).has_value()) << "a use that began once the outage had";
    EXPECT_FALSE(spell.Lasts());
    EXPECT_EQ(spell.Failed({}, during), OutageNews::None)
        << "a use that began during the outage, and failed after its end";
    EXPECT_FALSE(spell.Lasts());
    EXPECT_EQ(spell.Count(), 1);

    const std::int64_t next = spell.UseBegins();
    EXPECT_EQ(spell.Failed({}, next), OutageNews::Begins);
    EXPECT_EQ(spell.Count(), 2) << "a later outage is one more";
    EXPECT_FALSE(spell.Succeeded(true, next).has_value());
    EXPECT_TRUE(spell.Succeeded(true, spell.UseBegins()).has_value());
}

// Other clients of a full database take each place as it comes free, and one that the node got now and then is taken
// back: the outage goes on through the uses that went through meanwhile, and ends once none has failed for a while.
TEST(OutageSpellTest, AnOutageEndsOnlyOnceTheDatabaseHasBeenHeldForAWhile) {
    using namespace std::chrono_literals;
    OutageSpell spell({.Held = 300ms});
    EXPECT_EQ(spell.Failed({}, spell.UseBegins()), OutageNews::Begins);
    for (int comes = 0; comes < 3; ++comes) {
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(spell.Succeeded(false, spell.UseBegins()).has_value()) << "a connection that got through";
        EXPECT_EQ(spell.Failed({}, spell.UseBegins()), OutageNews::None) << "and went";
    }
    std::this_thread::sleep_for(150ms);
    EXPECT_FALSE(spell.Succeeded(false, spell.UseBegins()).has_value());
    EXPECT_TRUE(spell.Lasts());
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(spell.Succeeded(false, spell.UseBegins()).has_value());
    EXPECT_FALSE(spell.Lasts());
    EXPECT_EQ(spell.Count(), 1);
}

// One spell may have several causes in turn: a database that others keep full, and that an operator then stops, or
// one that comes back full. Each change is news once; a session that ends shows no cause and changes none, nor does a
// failure of the cause already told.
TEST(OutageSpellTest, AChangeOfCauseWithinASpellIsNewsOnce) {
    constexpr std::optional<OutageCause> Unshown;
    constexpr auto Gone = OutageCause::Gone;
    constexpr auto Full = OutageCause::Full;
    const struct {
        const char* Name;
        std::vector<std::optional<OutageCause>> Failures;
        std::vector<OutageNews> News;
    } cases[] = {
        {"sessions ended, then the database full as they connect again",
         {Unshown, Full, Unshown, Full},
         {OutageNews::Begins, OutageNews::CauseChanges, OutageNews::None, OutageNews::None}},
        {"sessions ended, then the database stopped",
         {Unshown, Gone, Gone},
         {OutageNews::Begins, OutageNews::None, OutageNews::None}},
        {"full, then stopped, then back full",
         {Full, Unshown, Gone, Gone, Full},
         {OutageNews::Begins, OutageNews::None, OutageNews::CauseChanges, OutageNews::None, OutageNews::CauseChanges}},
    };
    for (const auto& [name, failures, news] : cases) {
        OutageSpell spell({.Held = std::chrono::milliseconds(0)});
        for (std::size_t i = 0; i < failures.size(); ++i)
            EXPECT_EQ(spell.Failed({.Cause = failures[i]}, spell.UseBegins()), news[i]) << name << ", failure " << i;
        EXPECT_EQ(spell.Count(), 1) << name;
        // The next spell begins afresh, whatever the last one's cause.
        EXPECT_TRUE(spell.Succeeded(false, spell.UseBegins()).has_value()) << name;
        EXPECT_EQ(spell.Failed({.Cause = Gone}, spell.UseBegins()), OutageNews::Begins) << name;
        EXPECT_EQ(spell.Failed({.Cause = Gone}, spell.UseBegins()), OutageNews::None) << name;
    }
}

} // namespace
} // namespace brackwold
