#include "backend/store/outage_spell.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// A database that stops at once ends every connection's session, and the connections find it one after the other: an
// answer that was on its way as it stopped still arrives after the first of them met the loss, and a try to connect
// that was under way as it came back still fails after the first use that reached it. Such a use tells nothing of the
// database now, and the outage stays one however many connections meet it.
TEST(OutageSpellTest, AUseThatBeganBeforeAnOutageBeganOrEndedChangesNothing) {
    OutageSpell spell;
    const std::int64_t before = spell.UseBegins();
    EXPECT_TRUE(spell.Failed({}, spell.UseBegins()));
    EXPECT_FALSE(spell.Succeeded(false, before));
    EXPECT_TRUE(spell.Lasts());
    EXPECT_FALSE(spell.Failed({}, before)) << "a second connection that meets the same loss";
    EXPECT_EQ(spell.Count(), 1);

    const std::int64_t during = spell.UseBegins();
    EXPECT_TRUE(spell.Succeeded(false, during).has_value()) << "a use that began once the outage had";
    EXPECT_FALSE(spell.Lasts());
    EXPECT_FALSE(spell.Failed({}, during)) << "a use that began during the outage, and failed after its end";
    EXPECT_FALSE(spell.Lasts());
    EXPECT_EQ(spell.Count(), 1);

    const std::int64_t next = spell.UseBegins();
    EXPECT_TRUE(spell.Failed({}, next));
    EXPECT_EQ(spell.Count(), 2) << "a later outage is one more";
    EXPECT_FALSE(spell.Succeeded(true, next).has_value());
    EXPECT_TRUE(spell.Succeeded(true, spell.UseBegins()).has_value());
}

} // namespace
} // namespace brackwold
