/*
 * Checks the guild rules and records as plain functions and values, without starting the game.
 * JSON goes in through ParseRecord or a chat snapshot, or comes out through Serialize, and the
 * tests compare the resulting fields, ids or errors. Other tests call the permission, status and
 * config lookups directly, mostly at the edges of their ranges. No state passes from one test to
 * another, so they can run in any order.
 */
#include "base/json/data_error.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/guilds/guild_chat_model.h"
#include "game/online/guilds/guild_config.h"
#include "game/online/guilds/guild_types.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using namespace GuildTypesDefinitionExtensions;
using enum GuildUserManageRequestType;

TEST(GuildRecordsTest, OnlyOfficersAndAboveManageAndOfficersOnlyAtTheDoor) {
    const std::vector<GuildUserManageRequestType> actions = {Accept, Decline, Kick, Ban, Promote, Demote};
    // Each row's answers stand in the order of `actions`, so the fourth column is Ban. A row needs
    // an entry for every action, because Allowed[i] is read without a bounds check.
    const struct {
        GuildRoleType Role;
        std::vector<bool> Allowed;
    } cases[] = {{GuildRoleType::Member, {false, false, false, false, false, false}},
                 {GuildRoleType::Officer, {true, true, true, false, false, false}},
                 {GuildRoleType::CoLeader, {true, true, true, true, true, true}},
                 {GuildRoleType::Leader, {true, true, true, true, true, true}}};
    for (const auto& each : cases)
        for (std::size_t i = 0; i < actions.size(); ++i)
            EXPECT_EQ(CanPerformAction(each.Role, actions[i]), each.Allowed[i])
                << fmt::format("{} {}", each.Role, actions[i]);
    // Role 3 is the Leader, so 4 lies just past the last role. A value outside an enum throws
    // rather than passing for a refusal or a default colour, and -1 shows that the lower end is
    // checked too.
    EXPECT_THROW(CanPerformAction(static_cast<GuildRoleType>(4), Accept), std::out_of_range);
    EXPECT_THROW(ToColor(static_cast<GuildOnlineStatus>(4)), std::out_of_range);
    EXPECT_THROW(ToColor(static_cast<GuildOnlineStatus>(-1)), std::out_of_range);
    EXPECT_THROW(ToLocalizedString(static_cast<GuildRoleType>(7)), std::out_of_range);
}

TEST(GuildRecordsTest, OnlineStatusChangesAtItsBoundaries) {
    // Five minutes exactly already counts as Gray. One day is still Gray, while three days give
    // Yellow and seven give Red.
    EXPECT_EQ(ToOnlineStatus(TimeSpan::FromMinutes(4.9)), GuildOnlineStatus::Green);
    EXPECT_EQ(ToOnlineStatus(TimeSpan::FromMinutes(5)), GuildOnlineStatus::Gray);
    EXPECT_EQ(ToOnlineStatus(TimeSpan::FromDays(1)), GuildOnlineStatus::Gray);
    EXPECT_EQ(ToOnlineStatus(TimeSpan::FromDays(3)), GuildOnlineStatus::Yellow);
    EXPECT_EQ(ToOnlineStatus(TimeSpan::FromDays(7)), GuildOnlineStatus::Red);
}

TEST(GuildRecordsTest, TheGuildDocumentReadsItsOwnFieldNamesAndSkipsOthers) {
    const auto info = ParseRecord<GuildInfo>(R"({"name": "Wolves", "tag": 3, "somethingNew": [1],
        "members": {"u1": {"name": "Ann", "role": 3, "battlePass": {"battlePassType": 1}, "lastOnline": 5}},
        "banner": {"frame": 2, "icon": 4}})",
                                             JsonFormat::Wire());
    EXPECT_EQ(info.Name, "Wolves");
    EXPECT_EQ(info.Tag, 3);
    EXPECT_EQ(info.Banner.Frame, 2);
    EXPECT_EQ(info.Banner.Icon, 4);
    // The lookups below need this entry, so the test stops here if it is missing.
    ASSERT_TRUE(info.Members.ContainsKey("u1"));
    EXPECT_EQ(info.Members.GetValue("u1").GuildRole, GuildRoleType::Leader);
    EXPECT_EQ(info.Members.GetValue("u1").BattlePassData.BattlePassType, 1);
    EXPECT_FALSE(info.Description.has_value());

    // The response lists its members, while GuildInfo keys them by UserId: Bo is found under "u2".
    // An empty list gives an empty map.
    EXPECT_TRUE(ToGuildInfo(GuildInfoResponse{.Members = std::vector<GuildMember>{}}).Members.Count() == 0);
    const GuildInfo fetched = ToGuildInfo({.GuildId = "g",
                                           .Tag = 2,
                                           .Name = "Owls",
                                           .Members = std::vector<GuildMember>{{.Name = "Bo", .UserId = "u2"}}});
    EXPECT_EQ(fetched.Members.GetValue("u2").Name, "Bo");
    EXPECT_FALSE(fetched.GuildPromoted.has_value());
}

// A guild's answer with a null banner is a broken answer, not a guild with the default banner. Left out, the banner is
// the default; other records keep reading a null banner as the default.
TEST(GuildRecordsTest, AGuildsAnswerWithANullBannerDoesNotRead) {
    // The fragment brings its own leading comma, so an empty one leaves the field out altogether.
    // The doubled braces are fmt's escapes for single ones.
    const auto read = [](std::string_view banner) {
        return ParseRecord<GuildInfoResponse>(fmt::format(R"({{"GuildId": "g", "Tag": 2{}}})", banner),
                                              JsonFormat::Wire());
    };
    EXPECT_THROW(read(R"(, "Banner": null)"), DataError);
    EXPECT_EQ(read("").Banner.Frame, 0);
    EXPECT_EQ(read(R"(, "Banner": {"Frame": 3, "Icon": 1})").Banner.Frame, 3);
    const GuildInfoResponse answer{.Banner = GuildBannerData{.Icon = 5}};
    // What Serialize writes must pass the same strict reading, so the icon has to survive the
    // round trip.
    EXPECT_EQ(ParseRecord<GuildInfoResponse>(Serialize(answer, JsonFormat::Wire()), JsonFormat::Wire()).Banner.Icon, 5);
    EXPECT_EQ(ParseRecord<GuildInfo>(R"({"name": "Wolves", "banner": null})", JsonFormat::Wire()).Banner.Frame, 0);
}

TEST(GuildRecordsTest, AManagementRequestCarriesExactlyOneOfItsIds) {
    // Accept names the request's document and kick names the user; the id that does not apply
    // reads as null.
    const auto accept = ParseJson(Serialize(GuildUserManagementRequest{"g", std::nullopt, "m1", Accept}, JsonFormat{}));
    EXPECT_TRUE(accept["UserId"].is_null());
    EXPECT_EQ(accept["DocumentID"], "m1");
    const auto kick = ParseJson(Serialize(GuildUserManagementRequest{"g", "u1", std::nullopt, Kick}, JsonFormat{}));
    EXPECT_EQ(kick["UserId"], "u1");
    EXPECT_TRUE(kick["DocumentID"].is_null());
    // The action travels as its number, so renumbering the enum would change what is sent.
    EXPECT_EQ(kick["GuildUserManageRequestType"], 2);
}

TEST(GuildRecordsTest, BannerIndicesWrapRoundTheirListsEvenWhenNegative) {
    GuildConfig config;
    config.BannerIcons = {"a", "b", "c"};
    config.GiftRequestPerChapter = {{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    // With three icons, 3 wraps to 0 and 5 to 2.
    EXPECT_EQ(config.GetBannerIcon(3).Name, "a");
    EXPECT_EQ(config.GetBannerIcon(5).Name, "c");
    // Another guild's document is others' data: a negative index still names an entry.
    EXPECT_EQ(config.GetBannerIcon(-1).Name, "c");
    // The smallest int is -2147483648, whose remainder by 3 is -2; adding 3 gives index 1, "b".
    // Negating the index first would overflow.
    EXPECT_EQ(config.GetBannerIcon(std::numeric_limits<int>::min()).Name, "b");
    // No patterns are configured, so there is no length to wrap by and the result is empty.
    EXPECT_FALSE(config.GetBannerPattern(2));
    // Gift settings are held to the ends of their list instead of wrapping: 0 gets the first entry
    // and 40 the last.
    EXPECT_EQ(config.GetGiftRequestSettings(1).Dust, 1);
    EXPECT_EQ(config.GetGiftRequestSettings(0).Dust, 1);
    EXPECT_EQ(config.GetGiftRequestSettings(40).Dust, 3);
}

CloudDocument Line(std::string id, std::string json) {
    return {std::move(id), std::move(json)};
}

TEST(GuildRecordsTest, TheChatKeepsEachMembersNewestGiftRequestAndHidesLinesItCannotShow) {
    // Type 20 is a gift request; only the member and the time vary, as these decide which one is
    // kept.
    const auto request = [](const char* user, int time) {
        return fmt::format(R"({{"type": 20, "timestamp": {}, "members": [{{"userId": "{}", "name": "N"}}]}})", time,
                           user);
    };
    // x2 replaces x1, being newer (2000 against 1000), and x3 loses the tie to x2, which came
    // first. The broken JSON, the unknown type 99 and the message without members are each dropped
    // without spoiling the rest.
    const GuildChat chat = GuildChatModel::FromSnapshot(
        {Line("x1", request("x", 1000)), Line("y1", request("y", 1500)),
         Line("t1", R"({"type": 10, "message": "hi", "members": [{"userId": "x"}]})"), Line("x2", request("x", 2000)),
         Line("x3", request("x", 2000)), Line("bad", "{not json"),
         Line("kind", R"({"type": 99, "members": [{"userId": "x"}]})"),
         Line("nobody", R"({"type": 10, "message": "who?"})"),
         Line("d1", R"({"type": 21, "message": "y1", "members": [{"userId": "x"}]})")},
        nullptr);
    std::vector<std::string> ids;
    for (const auto& [id, message] : chat)
        ids.push_back(id);
    // The kept lines stay in snapshot order. y1 is older than x2 but belongs to another member,
    // and t1 and d1 remain beside x2 because only gift requests replace one another.
    EXPECT_THAT(ids, testing::ElementsAre("y1", "t1", "x2", "d1"));
}

} // namespace
} // namespace brackwold
