/*
 * Runs the operators' inbox against a SQLite store kept in an in-memory file system. A table of
 * malformed messages must each be refused with an exception, and one message at the edge of what
 * is allowed must then be posted, listed and expired. The steps share one store, so the later
 * listing also shows whether a refused global message was stored after all.
 */
#include "backend/social/operator_inbox.h"
#include "backend/store/sqlite_store.h"
#include "base/files/memory_file_system.h"
#include "base/json/json.h"
#include "base/time/manual_clock.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

// Handed to Post, List and Expire as the current time in milliseconds, so expiries are judged
// against this value and not against the store's clock.
constexpr std::int64_t Now = 1796904000000;

TEST(OperatorInboxTest, RefusesWhatNoPlayerCouldSeeOrClaimAndPostsTheRest) {
    ManualClock clock;
    MemoryFileSystem files;
    SqliteStore store(files, "backend.sqlite", clock);
    // Without a recipient the message goes to the global inbox. The predicate stands for the
    // game's items and knows only 29, which is why item 30 is refused below.
    const auto post = [&](const std::string& json, std::optional<std::string> to = std::nullopt) {
        return OperatorInbox::Post(store, {json, "production", std::move(to), [](int id) { return id == 29; }}, Now);
    };
    // One second past Now, so a row that uses it cannot be refused for its expiry and fails for
    // the reason it names.
    const std::string later = std::to_string(Now + 1000);
    const struct {
        std::string Json;
        const char* Why;
    } refused[] = {
        {R"({"type":200})", "no expiry"},
        {R"({"type":200,"expirationTimestamp":)" + std::to_string(Now) + "}", "an expiry that has come"},
        {R"({"type":201,"expirationTimestamp":)" + later + "}", "an unknown kind"},
        {R"({"type":400,"subType":12,"expirationTimestamp":)" + later + "}", "an unknown System message"},
        {R"({"type":200,"ctaType":3,"expirationTimestamp":)" + later + "}", "an unknown call to action"},
        {R"({"type":200,"filters":[{"Type":9,"Value":"1","ComparisonType":0}],"expirationTimestamp":)" + later + "}",
         "an unknown filter"},
        {R"({"type":200,"filters":[{"Type":1,"Value":"1","ComparisonType":6}],"expirationTimestamp":)" + later + "}",
         "an unknown comparison"},
        {R"({"type":200,"items":[{"Id":30,"Amount":1}],"expirationTimestamp":)" + later + "}", "an unknown item"},
        {R"({"type":200,"items":[{"Id":29}],"expirationTimestamp":)" + later + "}", "an item without an amount"},
        // Members that the game cannot read: it would leave a global message out, and a personal one would keep the
        // player's whole social document from reading.
        {R"({"type":200,"iapId":null,"expirationTimestamp":)" + later + "}", "a purchase that is no number"},
        {R"({"type":200,"items":[{"Id":29,"Amount":1,"Level":1.5}],"expirationTimestamp":)" + later + "}",
         "an item's level that is no whole number"},
        {R"({"type":200,"headline":{"en":"Hi"},"expirationTimestamp":)" + later + "}", "a headline that is no text"},
        {"[1]", "no object"},
    };
    for (const auto& [json, why] : refused)
        EXPECT_THROW(post(json), OperatorInbox::Refused) << why;
    EXPECT_THROW(post(R"({"type":200})", "nobody"), OperatorInbox::Refused) << "a player without a document";
    // Caught by hand because the refusal's text is checked too; without the explicit failure, a
    // post that went through would pass unnoticed.
    try {
        post(R"({"type":200,"iapId":true,"expirationTimestamp":)" + later + "}");
        ADD_FAILURE() << "a purchase that is true was posted";
    } catch (const OperatorInbox::Refused& refusal) {
        EXPECT_NE(std::string(refusal.what()).find("iapId"), std::string::npos)
            << "names the member: " << refusal.what();
    }

    // A negative amount is allowed: an item has to state an amount, not a positive one.
    const std::string id = post(R"({"type":400,"subType":40,"items":[{"Id":29,"Amount":-5}],"ctaType":26,)"
                                R"("filters":[{"Type":1,"Value":"20","ComparisonType":5}],"expirationTimestamp":)" +
                                later + "}");
    const auto listed = OperatorInbox::List(store, "production", std::nullopt, Now);
    // Stops the test here on a mismatch, as the next lines read the first element.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].Id, id);
    // The posted text has no timestamp, so Post must have added it.
    EXPECT_EQ(ParseJson(listed[0].Json)["timestamp"], Now);
    EXPECT_TRUE(OperatorInbox::Expire(store, "production", id, std::nullopt, Now));
    // Asked at the same instant as the expiry, so an ended message leaves the list at once.
    EXPECT_TRUE(OperatorInbox::List(store, "production", std::nullopt, Now).empty());
    EXPECT_FALSE(OperatorInbox::Expire(store, "production", "gone", std::nullopt, Now));
}

} // namespace
} // namespace brackwold
