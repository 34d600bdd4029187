/*
 * Plays players' calls against the backend's guild functions and checks the answers together with
 * what they leave behind. A test makes players with Create and guilds with Found, acts through
 * Code or Call, and reads the result back from the stored guild, social and chat documents. Time
 * moves only when a test sets or advances the clock, which cooldowns, take-overs, purges and the
 * trim depend on. Where a test needs data that the functions would not write, it puts documents
 * straight into the store. The tests run on SQLite and on PostgreSQL, and those with two nodes
 * skip SQLite.
 */
#include "backend/protocol/account_requests.h"
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/social/social_documents.h"
#include "tests/backend/support/guild_fixture.h"
#include "tests/backend/support/twice_writing_store.h"

#include <algorithm>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <set>
#include <thread>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

using GuildFunctionsTest = GuildFixture;

// Ann shows what a founding writes, Bob the second guild of a name, and Cid sends the requests
// that must fail. Cid stays without a guild until the end, so his refusals cannot come from being
// in one already.
TEST_P(GuildFunctionsTest, FoundingTakesTheFoundersOwnFaceAndRefusesWhatBreaksTheRules) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const std::string wolves = Found(ann, "Wolves");
    const Json guild = Guild(wolves);
    EXPECT_EQ(guild["tag"], 1);
    EXPECT_EQ(guild["guildLeague"], 1);
    // The founder's name and picture are the document's, not the request's.
    EXPECT_EQ(guild["members"][ann.UserId]["name"], "Ann");
    EXPECT_EQ(guild["members"][ann.UserId]["picture"], "3");
    EXPECT_EQ(guild["members"][ann.UserId]["role"], static_cast<int>(GuildRoleType::Leader));
    EXPECT_EQ(Social(ann)["guild"]["role"], static_cast<int>(GuildRoleType::Leader));
    // The founding itself writes the chat's first line, so later tests count one system line
    // before anything else is said.
    ASSERT_EQ(Chat(wolves).size(), 1u);
    EXPECT_EQ(Chat(wolves)[0].SubType, static_cast<int>(GuildSystemMessages::CreatedGuild));

    // Received twice, the founding changes nothing more; another founding while in a guild is refused.
    EXPECT_EQ(
        Code(ann, BackendFunctions::CreateGuildFunc,
             CreateGuildRequest{"Wolves", "", "", GuildStatusType::Open, GuildActivityType::Casual, 0, {}, {}, {}}),
        0);
    // The repeat answered success without making a second guild. It differs from the refused
    // request below only in the name.
    EXPECT_EQ(GuildIdOf(ann), wolves);
    EXPECT_EQ(Code(ann, BackendFunctions::CreateGuildFunc,
                   CreateGuildRequest{"Owls", "", "", GuildStatusType::Open, GuildActivityType::Casual, 0, {}, {}, {}}),
              static_cast<int>(Codes::UserAlreadyInGuild));
    // Tags count per name: Ann's guild is Wolves with tag 1, Bob's is Wolves with tag 2.
    EXPECT_EQ(Guild(Found(bob, "Wolves"))["tag"], 2) << "a second guild of the name takes the next tag";

    const auto refused = [&](CreateGuildRequest request, const char* why) {
        EXPECT_EQ(Code(cid, BackendFunctions::CreateGuildFunc, request), static_cast<int>(Codes::InvalidRequest))
            << why;
    };
    // The valid request that each case copies before it breaks one field, so a refusal can be put
    // down to that field.
    const CreateGuildRequest good{"Owls", "", "", GuildStatusType::Open, GuildActivityType::Casual, 0, {}, {}, {}};
    auto bad = good;
    bad.Name = "O";
    refused(bad, "a short name");
    bad = good;
    // A search reads "Wolves#2" as a name and its tag, so a name may not hold such a tag itself.
    bad.Name = "Owls#2";
    refused(bad, "a tag in the name");
    // In order: a space in front, a space behind, two spaces together, a punctuation mark, an
    // emoji of four bytes, and nineteen letters, one more than the longest name taken below.
    for (const char* name : {" Owls", "Owls ", "Ow  ls", "Owls!", "Owl\xf0\x9f\x98\x80", "abcdefghijklmnopqrs"}) {
        bad = good;
        bad.Name = name;
        refused(bad, name);
    }
    bad = good;
    // One character past the 220 that are accepted below.
    bad.Description = std::string(221, 'x');
    refused(bad, "a long description");
    bad = good;
    // Five line breaks make six lines; the accepted description has four breaks and so five lines.
    bad.Description = "1\n2\n3\n4\n5\n6";
    refused(bad, "a sixth line");
    bad = good;
    bad.Banner.Icon = -1;
    refused(bad, "a negative banner index");
    bad = good;
    bad.Banner.Frame = 4;
    refused(bad, "a frame past the list");
    bad = good;
    bad.GuildStatusType = GuildStatusType::Any;
    refused(bad, "any status");
    bad = good;
    bad.Language = "e n";
    refused(bad, "a language that is no code");
    // None of the refusals left Cid in a guild, which the founding below needs as well.
    EXPECT_EQ(GuildIdOf(cid), "");

    // The longest name and description that the game lets one type are taken.
    auto longest = good;
    // Eighteen characters but 28 bytes, as each of the ten Cyrillic letters takes two in UTF-8. A
    // limit that counted bytes would refuse it.
    longest.Name = "Ночные Совы 123456";
    // The eight characters of the four short lines and 212 more make exactly 220.
    longest.Description = "1\n2\n3\n4\n" + std::string(212, 'x');
    EXPECT_EQ(Code(cid, BackendFunctions::CreateGuildFunc, longest), 0);
    EXPECT_EQ(Guild(GuildIdOf(cid))["name"], "Ночные Совы 123456");
}

// Follows a request to join from the asking to its acceptance or refusal, and checks on the way
// who may read the guild: an outsider is refused at once, a member may listen, and a kicked
// member's listeners end.
TEST_P(GuildFunctionsTest, JoiningByRequestNeedsAnOfficerAndOnlyMembersReadTheGuild) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const std::string wolves = Found(ann, "Wolves", GuildStatusType::ApprovalRequired);
    // Both listeners add to this one list, so a Poll that reaches each of them adds two snapshots.
    std::vector<ListenSnapshot> seen;
    const auto listen = [&](const Player& player, const std::string& path, ListenKind kind) {
        // Only the chat's query has a field to be ordered by; a single document takes an empty
        // one.
        return server->Listen({kind, path, kind == ListenKind::DocumentQuery ? "timestamp" : "", std::nullopt, 100},
                              player.Token, [&](const ListenSnapshot& snapshot) { seen.push_back(snapshot); });
    };
    // A listener that may not start is refused by an exception from Listen. One that loses its
    // right later gets the refusal as a snapshot, as after the kick below.
    EXPECT_THROW(listen(bob, "production-guilds/" + wolves, ListenKind::Document), FunctionsError);
    EXPECT_THROW(listen(bob, "production-guilds/" + wolves + "/chat", ListenKind::DocumentQuery), FunctionsError);
    EXPECT_THROW(server->GetDocument("production-guilds/" + wolves, bob.Token), FunctionsError);

    const auto join = [&](const Player& player) {
        // The name and the picture in the request are false on purpose; the chat line must show
        // the ones from the player's own document.
        return Answer<JoinGuildResponse>(Call(player, BackendFunctions::JoinGuildFunc,
                                              Serialize(JoinGuildRequest{wolves, "Let me in", "Forged", "99"})));
    };
    // The guild's public view tells an applicant whether his request still waits.
    const auto isPending = [&](const Player& player) {
        const auto answer = Answer<GuildInfoResponse>(
            Call(player, BackendFunctions::GetGuildFunc, Serialize(JoinGuildRequest{wolves, "", {}, {}})));
        EXPECT_TRUE(answer.Success);
        return answer.Data.JoinRequestPending;
    };
    EXPECT_FALSE(isPending(bob));
    EXPECT_EQ(join(bob).Data.GuildJoinStatusType, GuildJoinStatusType::WaitingForApproval);
    EXPECT_TRUE(isPending(bob));
    EXPECT_FALSE(isPending(cid)) << "another's request is not his";
    // The second asking adds no line, so the chat holds the founding and one request.
    join(bob);
    std::vector<std::string> ids;
    // The ids come in the order of the lines, so ids[1] belongs to the request. That id is what
    // names the request when it is accepted or declined.
    const auto chat = Chat(wolves, &ids);
    ASSERT_EQ(chat.size(), 2u) << "a request asked twice is one line";
    EXPECT_EQ(chat[1].Message, "Let me in");
    EXPECT_EQ(chat[1].Members[0].Name, "Bob");
    EXPECT_EQ(GuildIdOf(bob), "");

    // Someone outside the guild cannot let anyone in.
    const GuildUserManagementRequest accept{wolves, std::nullopt, ids[1], GuildUserManageRequestType::Accept};
    // Cid is refused for not being in the guild, and the request stays open for Ann's acceptance.
    EXPECT_EQ(Code(cid, BackendFunctions::ManageUserFunc, accept), static_cast<int>(Codes::UserNotInGuild));
    EXPECT_EQ(Code(ann, BackendFunctions::ManageUserFunc, accept), 0);
    EXPECT_EQ(GuildIdOf(bob), wolves);
    EXPECT_FALSE(isPending(bob)) << "let in";
    // An acceptance uses the request up, so the same id names nothing the second time.
    EXPECT_EQ(Code(ann, BackendFunctions::ManageUserFunc, accept), static_cast<int>(Codes::PetitionDoesNotExist));
    // The chat says who was let in, and then who let him in; a refusal the same, of the one who was turned away.
    join(cid);
    Chat(wolves, &ids);
    // Cid's request is the newest line, so its id is the last one.
    EXPECT_EQ(Code(ann, BackendFunctions::ManageUserFunc,
                   GuildUserManagementRequest{wolves, std::nullopt, ids.back(), GuildUserManageRequestType::Decline}),
              0);
    EXPECT_FALSE(isPending(cid)) << "turned away";
    // Reduces a line to its sub-type and its names in their order. The order carries meaning:
    // first the one decided on, then the one who decided.
    const auto named = [](const MessageContent& line) {
        std::vector<std::string> names;
        names.reserve(line.Members.size());
        for (const UserInfo& member : line.Members)
            names.push_back(Written(member.Name));
        return std::pair(line.SubType, names);
    };
    const auto lines = Chat(wolves);
    // Three lines and not five: the outcome stands in place of each request's line.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(named(lines[1]),
              std::pair(static_cast<int>(GuildSystemMessages::Accepted), std::vector<std::string>{"Bob", "Ann"}));
    EXPECT_EQ(named(lines[2]),
              std::pair(static_cast<int>(GuildSystemMessages::Declined), std::vector<std::string>{"Cid", "Ann"}));

    // A member reads the guild and its chat, and a kick ends both listeners.
    listen(bob, "production-guilds/" + wolves, ListenKind::Document);
    listen(bob, "production-guilds/" + wolves + "/chat", ListenKind::DocumentQuery);
    // Listen only registers; the first snapshots are expected from the Poll.
    server->Poll();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Error, CallableStatusCode::None);
    // A plain member may not manage; the leader may kick.
    EXPECT_EQ(Code(bob, BackendFunctions::ManageUserFunc,
                   GuildUserManagementRequest{wolves, ann.UserId, std::nullopt, GuildUserManageRequestType::Kick}),
              static_cast<int>(Codes::UserHasInsufficientGuildPermissions));
    EXPECT_EQ(Code(ann, BackendFunctions::ManageUserFunc,
                   GuildUserManagementRequest{wolves, bob.UserId, std::nullopt, GuildUserManageRequestType::Kick}),
              0);
    // Emptied so that the two snapshots counted next are those that follow the kick.
    seen.clear();
    server->Poll();
    ASSERT_EQ(seen.size(), 2u);
    // Both the document's listener and the chat's are told, as the right to either hangs on
    // membership.
    EXPECT_EQ(seen[0].Error, CallableStatusCode::PermissionDenied);
    EXPECT_EQ(seen[1].Error, CallableStatusCode::PermissionDenied);
    EXPECT_EQ(GuildIdOf(bob), "");
    // The kicked player finds a notice in the personal inbox. Messages are keyed by id, so begin()
    // reaches the single one without knowing its id.
    const Json inbox = Social(bob)["inbox"]["messages"];
    ASSERT_EQ(inbox.size(), 1u);
    EXPECT_EQ(inbox.begin()->at("subType"), 10);
}

// An actor must outrank the one acted on, and never acts on itself. A request is let in only while the guild has room
// and the applicant has no other guild.
TEST_P(GuildFunctionsTest, ManagingNeedsAHigherRankAndLettingInNeedsRoomAndAFreeApplicant) {
    using enum GuildUserManageRequestType;
    const Player ann = Create('a', "Ann");
    const std::string wolves = Found(ann, "Wolves", GuildStatusType::ApprovalRequired);
    // Sends a request and gives its line's id. The newest line is taken, so it must be read before
    // anything else is written to the chat.
    const auto ask = [&](const Player& player) {
        EXPECT_EQ(Code(player, BackendFunctions::JoinGuildFunc, JoinGuildRequest{wolves, "", {}, {}}), 0);
        std::vector<std::string> ids;
        Chat(wolves, &ids);
        return ids.back();
    };
    const auto accept = [&](const std::string& request) {
        return Code(ann, BackendFunctions::ManageUserFunc,
                    GuildUserManagementRequest{wolves, std::nullopt, request, Accept});
    };
    const auto manage = [&](const Player& actor, const Player& target, GuildUserManageRequestType type) {
        return Code(actor, BackendFunctions::ManageUserFunc,
                    GuildUserManagementRequest{wolves, target.UserId, std::nullopt, type});
    };
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    // Two promotions take a new member to co-leader, which makes Bob and Cid equals.
    for (const Player* player : {&bob, &cid}) {
        ASSERT_EQ(accept(ask(*player)), 0);
        ASSERT_EQ(manage(ann, *player, Promote), 0);
        ASSERT_EQ(manage(ann, *player, Promote), 0);
    }
    const int refused = static_cast<int>(Codes::UserHasInsufficientGuildPermissions);
    EXPECT_EQ(manage(bob, cid, Kick), refused) << "a peer";
    EXPECT_EQ(manage(bob, cid, Demote), refused) << "a peer";
    EXPECT_EQ(manage(bob, bob, Kick), refused) << "oneself";
    EXPECT_EQ(manage(ann, ann, Demote), refused) << "oneself";
    // All three are still members, so neither refused kick took effect.
    EXPECT_EQ(Guild(wolves)["members"].size(), 3u);
    // The refused demotion left Cid's role as it was.
    EXPECT_EQ(Guild(wolves)["members"][cid.UserId]["role"], static_cast<int>(GuildRoleType::CoLeader));

    // An applicant who joined another guild meanwhile stays there.
    const Player dan = Create('d', "Dan");
    // Keeps the request's id, since Dan's application to the Wolves stays open while he joins the
    // Owls.
    const std::string danAsked = ask(dan);
    const std::string owls = Found(Create('e', "Eve"), "Owls");
    Join(dan, owls);
    // The acceptance looks at the applicant's state now, not at the time of asking. An applicant
    // who has a guild is answered with this code.
    EXPECT_EQ(accept(danAsked), static_cast<int>(Codes::UserNoLongerInGuild));
    EXPECT_EQ(GuildIdOf(dan), owls);
    // The dead request does not stay open: its line now says that it is no longer valid.
    EXPECT_EQ(Chat(wolves).back().SubType, static_cast<int>(GuildSystemMessages::RequestNoLongerValid));

    // Requests of more players than the guild has room for: the one past its twentieth member waits outside.
    std::vector<std::pair<Player, std::string>> asked;
    // Eighteen applicants, with secrets from 'f' to 'w' that differ from those used above. The
    // guild has three members, so seventeen fill it to twenty and the eighteenth is one too many.
    for (char secret = 'f'; secret < 'f' + 18; ++secret) {
        const Player player = Create(secret, std::string("Player ") + secret);
        asked.emplace_back(player, ask(player));
    }
    // Stops before the last applicant, who is kept for the full guild.
    for (std::size_t i = 0; i + 1 < asked.size(); ++i)
        EXPECT_EQ(accept(asked[i].second), 0) << i;
    ASSERT_EQ(Guild(wolves)["members"].size(), 20u);
    // A full guild refuses with a code of its own, and the checks below show that neither the
    // applicant nor the guild changed.
    EXPECT_EQ(accept(asked.back().second), static_cast<int>(Codes::GuildIsFull));
    EXPECT_EQ(GuildIdOf(asked.back().first), "");
    EXPECT_EQ(Guild(wolves)["members"].size(), 20u);

    // A ban puts the member out as a kick does, and the guild keeps each one that it banned.
    for (std::size_t i = 0; i < 2; ++i)
        ASSERT_EQ(manage(ann, asked[i].first, Ban), 0) << i;
    const Json banned = Guild(wolves)["banned"];
    EXPECT_EQ(banned.size(), 2u) << banned.dump();
    for (std::size_t i = 0; i < 2; ++i) {
        // The guild keeps the time of each ban under the player's id. The clock has not moved, so
        // both are December10; the default of 0 makes a missing id fail the comparison.
        EXPECT_EQ(banned.value(asked[i].first.UserId, std::int64_t{0}), December10) << i;
        EXPECT_EQ(GuildIdOf(asked[i].first), "") << i;
    }
    // Twenty members less the two banned.
    EXPECT_EQ(Guild(wolves)["members"].size(), 18u);
}

// A store may have to run a write's function again when another write got in between. The answer
// must then come from the last run, with nothing left over from the one before it. Each half of
// the test changes the world between two runs so that they come to different results.
TEST_P(GuildFunctionsTest, AWriteRunAgainAnswersWhatItsLastRunDid) {
    using enum GuildUserManageRequestType;
    TwiceWritingStore twice(*store);
    // The server is made again over the wrapping store, so the fixture's helpers below all write
    // through it.
    server = std::make_unique<BackendServer>(clock, entropy, twice, config);
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const std::string wolves = Found(ann, "Wolves", GuildStatusType::ApprovalRequired);
    const std::string owls = Found(cid, "Owls");

    // Bob asks to join the Wolves, joins the Owls, and has left them by the time the acceptance runs again.
    ASSERT_EQ(Code(bob, BackendFunctions::JoinGuildFunc, JoinGuildRequest{wolves, "", {}, {}}), 0);
    Join(bob, owls);
    std::vector<std::string> lines;
    Chat(wolves, &lines);
    // Bob leaves the Owls between the runs. The first run finds him in another guild, which by
    // itself would be answered as a dead request; the second finds him free.
    twice.Meanwhile = [&] {
        EXPECT_EQ(Answer<LeaveGuildResponse>(
                      Call(bob, BackendFunctions::LeaveGuildFunc, Serialize(LeaveGuildDTO{owls, false})))
                      .ErrorCode,
                  0);
    };
    // Success is the last run's result. An error code kept from the first run would show here.
    EXPECT_EQ(Code(ann, BackendFunctions::ManageUserFunc,
                   GuildUserManagementRequest{wolves, std::nullopt, lines.back(), Accept}),
              0);
    EXPECT_EQ(GuildIdOf(bob), wolves);

    // Dan asks to join, and the Wolves open their doors before his request runs again.
    const Player dan = Create('d', "Dan");
    // The guild opens between the runs: the first would file a request, the second lets Dan in at
    // once.
    twice.Meanwhile = [&] {
        EXPECT_EQ(Code(ann, BackendFunctions::ChangeGuildInfoFunc,
                       ChangeGuildInfoRequest{
                           wolves, "Ann", "We hunt", "en", GuildStatusType::Open, GuildActivityType::Casual, 0, {}}),
                  0);
    };
    const auto joined = Answer<JoinGuildResponse>(
        Call(dan, BackendFunctions::JoinGuildFunc, Serialize(JoinGuildRequest{wolves, "", {}, {}})));
    EXPECT_EQ(GuildIdOf(dan), wolves);
    // The answer has to agree with the membership just checked. A status left from the first run
    // would still say that he waits.
    EXPECT_NE(joined.Data.GuildJoinStatusType, GuildJoinStatusType::WaitingForApproval);
}

// A purged account leaves its guild as leaving does, and nothing that names it stays: not its lines in the chats of the
// guilds that it was in or asked to join, its helps and runs apart, nor its rows on the boards, settled ones too, nor
// its place in a boss event's group, nor reports about it or by it. An account from before its boards were listed by
// season is found on the settled seasons' boards.
TEST_P(GuildFunctionsTest, APurgedAccountLeavesNothingThatNamesIt) {
    // The event must be on the schedule before Ann can be placed in one of its groups.
    ScheduleBossEvents({"boss-7"});
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const Player dan = Create('d', "Dan");
    // Sends one chat message and expects it to be taken. For an interaction with a gift request,
    // the text is that request's line id.
    const auto say = [&](const Player& player, const std::string& guildId, GuildChatMessageType type,
                         const std::string& text) {
        EXPECT_EQ(Code(player, BackendFunctions::SendMessageFunc, SendGuildMessageRequest{guildId, text, type}), 0)
            << text;
    };
    // Puts one score on a chapter's board in the given season. The season and the chapter are the
    // parts of the board's id that vary in this test.
    const auto upload = [&](const Player& player, const char* season, int chapter) {
        const UpdateLeaderboardRequest request{
            std::vector<std::optional<LeaderboardDTO>>{LeaderboardDTO{0, chapter, 300}}, season, {}, {}, {}};
        EXPECT_TRUE(Answer(Call(player, BackendFunctions::SyncLeaderboardFunc, Serialize(request))).Success) << season;
    };
    // Looks for the player's id among the members of the chat's lines, so a line counts whatever
    // name it shows.
    const auto names = [&](const std::string& guildId, const Player& player) {
        return std::ranges::any_of(Chat(guildId), [&](const MessageContent& line) {
            return std::ranges::any_of(line.Members,
                                       [&](const auto& member) { return member.UserId == player.UserId; });
        });
    };

    // A guild that Ann was in and left, one that she asked to join, and her own.
    const std::string foxes = Found(dan, "Foxes");
    Join(ann, foxes);
    say(ann, foxes, GuildChatMessageType::Text, "hello foxes");
    EXPECT_EQ(Code(ann, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{foxes, false}), 0);
    // Ann has just left a guild, and joining another has a cooldown of five minutes. Six minutes
    // take her past it.
    clock.Advance(TimeSpan::FromMinutes(6));
    const std::string hawks = Found(cid, "Hawks", GuildStatusType::ApprovalRequired);
    // The request to the Hawks is left open while Ann founds the Wolves, so her name stands in the
    // chat of a guild that she never joined.
    EXPECT_EQ(Code(ann, BackendFunctions::JoinGuildFunc, JoinGuildRequest{hawks, "let me in", {}, {}}), 0);
    const std::string wolves = Found(ann, "Wolves");
    Join(bob, wolves);
    say(ann, wolves, GuildChatMessageType::Text, "howl");
    say(bob, wolves, GuildChatMessageType::GiftRequest, R"({"Payout": {"Id": 281, "Amount": 1}, "MaxAmount": 5})");
    std::vector<std::string> ids;
    Chat(wolves, &ids);
    // Kept now, because Ann's help adds a line of its own and the request is then no longer the
    // last.
    const std::string giftRequest = ids.back();
    say(ann, wolves, GuildChatMessageType::InteractedWithDonation, giftRequest);
    // Makes sure that each chat does name Ann beforehand; otherwise the checks after the purge
    // would prove nothing.
    ASSERT_TRUE(names(foxes, ann) && names(hawks, ann) && names(wolves, ann));

    // The group's id is kept to read its document after the purge.
    const std::string group = *Answer<RegisterBossEventParticipationResponse>(
                                   Call(ann, BackendFunctions::RegisterForBossDungeonParticipationFunc,
                                        Serialize(RegisterParticipationRequest{"boss-7", 1, "", "", {}})))
                                   .Data.GroupID;
    // One report is about Ann and the next one is by her, as the purge has to find both sides.
    EXPECT_TRUE(
        Answer(Call(bob, BackendFunctions::ReportSuspectedBehaviourFunc,
                    Serialize(ReportSuspectedBehaviourRequest{ann.UserId, {}, ReportReason::AbusiveChat, "Ann"})))
            .Success);
    EXPECT_TRUE(
        Answer(Call(ann, BackendFunctions::ReportSuspectedBehaviourFunc,
                    Serialize(ReportSuspectedBehaviourRequest{dan.UserId, {}, ReportReason::AbusiveChat, "Dan"})))
            .Success);
    // Chapters 4 and 5 have separate boards, so Ann and Cid each have a row of their own to be
    // found.
    upload(ann, "202612", 4);
    upload(cid, "202612", 5);
    // Cid's list of boards as the service kept it before it listed the settled seasons: the closed ones dropped.
    store->Write([&](IStoreTransaction& transaction) {
        // With an empty list, nothing in Cid's own documents points to his December row. The purge
        // has to find it on the settled boards themselves.
        transaction.PutDocument(SocialDocuments::PlayerBoards(Environment), cid.UserId, R"({"boards":[]})", 0, "");
    });
    // December's boards are settled in January, and leave Ann's list of boards that still change in February.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 23 * Day));
    // This upload falls on 2 January and gives Bob a row that has to outlast the purge.
    upload(bob, "202701", 4);
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 57 * Day));
    // On 5 February Ann gets a row in a season still running, so she has both a settled and an
    // open board.
    upload(ann, "202702", 4);
    for (const Player* leaving : {&ann, &cid})
        ASSERT_TRUE(
            Answer(Call(*leaving, BackendFunctions::RequestAccountDeletion, R"({"DeleteAccountReason":1})")).Success);

    // Past the deletion's days, the next call runs the purge.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 89 * Day));
    // 9 March is 32 days after the deletion was asked for. Bob's plain read is enough to set the
    // purge off, and it is sent before any of the checks.
    Call(bob, BackendFunctions::GetGuildFunc, Serialize(JoinGuildRequest{wolves, "", {}, {}}));
    const Json guild = Guild(wolves);
    EXPECT_FALSE(guild["members"].contains(ann.UserId)) << "no place, and no name in the list";
    EXPECT_EQ(guild["members"][bob.UserId]["role"], static_cast<int>(GuildRoleType::Leader));
    // Bob is the one member left and takes over the lead. His own document has to say the same as
    // the guild's.
    EXPECT_EQ(Social(bob)["guild"]["role"], static_cast<int>(GuildRoleType::Leader));
    EXPECT_TRUE(Guild(hawks).is_null()) << "a guild whose last member went goes too";
    EXPECT_TRUE(Chat(hawks).empty());
    for (const std::string& guildId : {foxes, wolves})
        EXPECT_FALSE(names(guildId, ann)) << Guild(guildId)["name"];
    ids.clear();
    const std::vector<MessageContent> chat = Chat(wolves, &ids);
    // Lines and ids share their positions, so the place of the id found here is also that of its
    // line in the chat.
    const auto request = std::ranges::find(ids, giftRequest);
    ASSERT_NE(request, ids.end()) << "Bob's own line stays";
    // The helper's id turns into an empty string instead of being removed, so the request still
    // counts one help given.
    EXPECT_EQ(chat[request - ids.begin()].UserInteractedIds, std::vector<std::string>{""}) << "helped once, by no one";
    // Only what names Ann goes; Dan's guild keeps its other lines.
    EXPECT_FALSE(Chat(foxes).empty());

    // Ann's December board, Cid's December board and Ann's February board. Each is checked for
    // both players.
    for (const auto& [season, chapter] : {std::pair{"202612", 4}, std::pair{"202612", 5}, std::pair{"202702", 4}}) {
        const std::string rows = SocialDocuments::Rows(Environment, SocialDocuments::BoardId(season, 0, chapter));
        EXPECT_TRUE(Document(rows, ann.UserId).is_null()) << rows;
        EXPECT_TRUE(Document(rows, cid.UserId).is_null()) << rows;
    }
    // The row of a player who stays is untouched, which shows that the purge did not simply empty
    // the boards.
    EXPECT_FALSE(
        Document(SocialDocuments::Rows(Environment, SocialDocuments::BoardId("202701", 0, 4)), bob.UserId).is_null());
    const Json members = Document(Environment + "-boss_dungeon", group)["members"];
    EXPECT_FALSE(std::ranges::any_of(members, [&](const Json& member) { return member["uid"] == ann.UserId; }));
    EXPECT_FALSE(members.empty()) << "the group's stand-ins stay";
    // The place in the group is also noted under the event's and the player's ids, and the league
    // under the player's alone. Both notes must go along with the member entry.
    EXPECT_TRUE(Document(Environment + "-boss_dungeon-members", "boss-7-" + ann.UserId).is_null());
    EXPECT_TRUE(Document(Environment + "-boss_dungeon-leagues", ann.UserId).is_null());
    // A report's id is the reporter's id and then the reported player's: first Bob's about Ann,
    // then Ann's about Dan.
    for (const std::string& report : {bob.UserId + "-" + ann.UserId, ann.UserId + "-" + dan.UserId})
        EXPECT_TRUE(Document(SocialDocuments::Reports(Environment), report).is_null()) << report;
}

// Once an account is purged, its guild still reads what happened in it (founded, joined, promoted, kicked, left) with
// no one in its place, while its own lines go. What it sent to others stays theirs and can still be claimed, the
// gifts in their inboxes and its pass's gift in the chat, naming no one.
TEST_P(GuildFunctionsTest, APurgedAccountsDoingsStayUnderNoName) {
    using enum GuildChatMessageType;
    using enum GuildSystemMessages;
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const std::string wolves = Found(ann, "Wolves");
    Join(bob, wolves);
    Join(cid, wolves);
    const auto send = [&](const Player& player, GuildChatMessageType type, const std::string& message) {
        return Code(player, BackendFunctions::SendMessageFunc, SendGuildMessageRequest{wolves, message, type});
    };
    // The id of the chat's newest line, which stands for the message just sent as long as nothing
    // else is written in between.
    const auto lastLine = [&] {
        std::vector<std::string> ids;
        Chat(wolves, &ids);
        return ids.back();
    };
    EXPECT_EQ(Code(ann, BackendFunctions::ManageUserFunc,
                   GuildUserManagementRequest{wolves, bob.UserId, {}, GuildUserManageRequestType::Promote}),
              0);
    EXPECT_EQ(send(ann, Text, "howl"), 0);
    // A pass can be announced only by a player who has one, so Ann's document gets it first.
    ASSERT_TRUE(Answer(Call(ann, BackendFunctions::UpdateStatsFunc,
                            Serialize(UpdateStatsRequest{StatsData{}, BattlePassData{1, 0, 0}})))
                    .Success);
    EXPECT_EQ(send(ann, BattlePassOwnership, ""), 0);
    // Kept for the claim at the end, when many lines have followed.
    const std::string pass = lastLine();
    EXPECT_EQ(send(bob, GiftRequest, R"({"Payout": {"Id": 281}})"), 0);
    // The argument is worked out before the call, so it is the id of Bob's gift request and not of
    // the help being sent.
    EXPECT_EQ(send(ann, InteractedWithDonation, lastLine()), 0);
    EXPECT_EQ(Code(ann, BackendFunctions::ManageUserFunc,
                   GuildUserManagementRequest{wolves, cid.UserId, {}, GuildUserManageRequestType::Kick}),
              0);
    ASSERT_TRUE(Answer(Call(ann, BackendFunctions::RequestAccountDeletion, R"({"DeleteAccountReason":1})")).Success);
    clock.Advance(TimeSpan::FromDays(31));
    // The 31 days are enough for the deletion to fall due, and Bob's read sets off the purge.
    Call(bob, BackendFunctions::GetGuildFunc, Serialize(JoinGuildRequest{wolves, "", {}, {}}));

    // Each line as (type, sub-type, the names it gives), the gift request's line apart.
    std::vector<std::tuple<int, int, std::vector<std::string>>> lines;
    for (const MessageContent& line : Chat(wolves)) {
        std::vector<std::string> names;
        // A member may be Bob, Cid or no one; Ann's id left in any line would fail here. A missing
        // name is written as "?" so that it differs from an emptied one.
        for (const UserInfo& member : line.Members) {
            EXPECT_TRUE(member.UserId == bob.UserId || member.UserId == cid.UserId || member.UserId == "")
                << *member.UserId;
            names.push_back(member.Name.value_or("?").Written());
        }
        if (line.Type != GiftRequest)
            lines.emplace_back(static_cast<int>(line.Type), line.SubType, std::move(names));
    }
    // Builds an expected system line in the form that the loop above gives, so the whole history
    // is compared at once, order included.
    const auto system = [](GuildSystemMessages subType, std::vector<std::string> names) {
        return std::tuple{static_cast<int>(System), static_cast<int>(subType), std::move(names)};
    };
    // Ann's founding, promotion, pass and kick each keep their line with an empty name where hers
    // stood, while Bob and Cid keep theirs. The last line, Left, comes from the purge taking her
    // out of the guild.
    EXPECT_EQ(lines, (std::vector<std::tuple<int, int, std::vector<std::string>>>{
                         system(CreatedGuild, {""}), system(Joined, {"Bob"}), system(Joined, {"Cid"}),
                         system(Promoted, {"", "Bob"}),
                         std::tuple{static_cast<int>(BattlePassOwnership), 0, std::vector<std::string>{""}},
                         system(Kicked, {"", "Cid"}), system(Left, {""})}))
        << "the text and the help go, what happened stays";
    // The saved id still leads to the pass's line, so the purge must keep that line and its id.
    EXPECT_EQ(send(bob, BattlePassClaimedGift, pass), 0) << "the pass's gift is still there to claim";

    // Cid's kick notice stays in his inbox; both the id and the name of its sender are emptied.
    const Json cidsNotice = Social(cid)["inbox"]["messages"].begin().value();
    EXPECT_EQ(cidsNotice["sender"], (Json{{"userId", ""}, {"name", ""}}));
    const Json bobsInbox = Social(bob)["inbox"]["messages"];
    ASSERT_EQ(bobsInbox.size(), 1u);
    EXPECT_EQ(bobsInbox.begin().value()["sender"], (Json{{"userId", ""}, {"name", ""}}));
    // An inbox message is claimed by its key in the messages object.
    const auto claim = Answer<InteractMessageContentResponse>(
        Call(bob, BackendFunctions::ClaimMessageContentFunc,
             Serialize(InteractMessageContentRequest{std::vector<std::string>{bobsInbox.begin().key()},
                                                     InboxType::Personal, InboxMessageActionType::Claim})));
    ASSERT_EQ(claim.Data.CollectedItems.value_or(std::vector<std::optional<MsgItemDto>>{}).size(), 1u);
    EXPECT_EQ((*claim.Data.CollectedItems)[0]->Id, 281) << "the gift is still Bob's to claim";
}

// The notices and gifts that a purged account sent before their recipients were noted name no one either, even in the
// inbox of a player who has left the guild since: the chats' lines tell whom it kicked, helped or took the lead from.
TEST_P(GuildFunctionsTest, APurgedAccountsOlderNoticesNameNoOne) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const Player dan = Create('d', "Dan");
    const Player eve = Create('e', "Eve");
    // The newest line's id in the given guild, as this test works with two of them.
    const auto lastLine = [&](const std::string& guildId) {
        std::vector<std::string> ids;
        Chat(guildId, &ids);
        return ids.back();
    };
    const std::string wolves = Found(ann, "Wolves");
    // Dan joins to have a member who stays: he is there to make the call that sets off the purge.
    for (const Player* member : {&bob, &cid, &dan})
        Join(*member, wolves);
    EXPECT_EQ(Code(ann, BackendFunctions::ManageUserFunc,
                   GuildUserManagementRequest{wolves, cid.UserId, {}, GuildUserManageRequestType::Kick}),
              0);
    EXPECT_EQ(Code(bob, BackendFunctions::SendMessageFunc,
                   SendGuildMessageRequest{wolves, R"({"Payout": {"Id": 281}})", GuildChatMessageType::GiftRequest}),
              0);
    EXPECT_EQ(Code(ann, BackendFunctions::SendMessageFunc,
                   SendGuildMessageRequest{wolves, lastLine(wolves), GuildChatMessageType::InteractedWithDonation}),
              0);
    // Bob and Ann both leave, so the guild's member list no longer leads from her to him. The
    // chat's lines still do.
    EXPECT_EQ(Code(bob, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{wolves, false}), 0);
    EXPECT_EQ(Code(ann, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{wolves, false}), 0);
    // Then Ann takes the lead of a guild whose leader has long been away, who leaves it.
    const std::string foxes = Found(eve, "Foxes");
    // Fifteen days make the leader's absence long enough for a take-over, and also end Ann's
    // cooldown on joining.
    clock.Advance(TimeSpan::FromDays(15));
    Join(ann, foxes);
    // The take-over sends Eve, the leader who is replaced, the notice checked below.
    EXPECT_EQ(Code(ann, BackendFunctions::TakeOverGuildFunc, TakeOverGuildRequest{foxes}), 0);
    EXPECT_EQ(Code(eve, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{foxes, false}), 0);
    // One message each to start from: the gift for Bob, the kick for Cid and the take-over for
    // Eve.
    for (const Player* recipient : {&bob, &cid, &eve})
        ASSERT_EQ(Social(*recipient)["inbox"]["messages"].size(), 1u);
    // Ann's notes as the service kept them before it noted recipients.
    Json notes = Document(Environment + "-guild-history", ann.UserId);
    // The other notes stay, among them the guilds that Ann was in. Without the recipients, the
    // purge has to work them out from those guilds' chats.
    notes.erase("recipients");
    store->Write([&](IStoreTransaction& transaction) {
        transaction.PutDocument(Environment + "-guild-history", ann.UserId, JsonText(notes), 0, "");
    });

    ASSERT_TRUE(Answer(Call(ann, BackendFunctions::RequestAccountDeletion, R"({"DeleteAccountReason":1})")).Success);
    clock.Advance(TimeSpan::FromDays(31));
    Call(dan, BackendFunctions::GetGuildFunc, Serialize(JoinGuildRequest{wolves, "", {}, {}}));
    // Proves that the purge has run, so the inboxes below are read in their final state.
    ASSERT_TRUE(Social(ann).is_null()) << "purged";
    for (const auto& [recipient, what] : {std::pair{&bob, "the gift"}, {&cid, "the kick"}, {&eve, "the takeover"}}) {
        const Json inbox = Social(*recipient)["inbox"]["messages"];
        // The message itself stays with its recipient; just its sender is blanked.
        ASSERT_EQ(inbox.size(), 1u) << what;
        EXPECT_EQ(inbox.begin().value()["sender"], (Json{{"userId", ""}, {"name", ""}})) << what;
    }
}

// The guilds that a player's chat lines may be in are noted for the purge. A player who founds and leaves guilds over
// and over does not make the note grow with each: those that are gone drop out.
TEST_P(GuildFunctionsTest, TheGuildsNotedForAPlayerAreThoseThatStillStand) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const std::string kept = Found(bob, "Keep");
    // Joining and leaving "Keep" first makes it the oldest note, the one most easily lost when the
    // list is shortened.
    Join(ann, kept);
    EXPECT_EQ(Code(ann, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{kept, false}), 0);
    std::string last;
    // Many more guilds than the 20 that the list may hold at the end.
    for (int i = 0; i < 45; ++i) {
        last = Found(ann, fmt::format("Brief {}", i));
        // True confirms that the last member's leaving may delete the guild, so each "Brief" guild
        // is gone before the next is founded.
        EXPECT_EQ(Code(ann, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{last, true}), 0);
    }
    const Json guilds = Document(Environment + "-guild-history", ann.UserId)["guilds"];
    EXPECT_LE(guilds.size(), 20u);
    // Shortening by age alone would have dropped this one, as 45 guilds were noted after it.
    EXPECT_NE(std::ranges::find(guilds, Json(kept)), guilds.end()) << "a guild that stands stays noted";
    // The newest guild is still listed although it is deleted as well.
    EXPECT_NE(std::ranges::find(guilds, Json(last)), guilds.end());
}

// The gift's id is the client's number: one that is no whole number of the id's range names no gift, even when
// cutting it down would land on one (281 + 2^32, 281.5).
TEST_P(GuildFunctionsTest, AGiftRequestWhoseIdIsNoIdIsRefused) {
    const Player ann = Create('a', "Ann");
    const std::string wolves = Found(ann, "Wolves");
    // The id goes into the JSON as raw text, so each case reaches the parser exactly as written,
    // be it a fraction, an exponent, a string or null.
    const auto send = [&](const std::string& id) {
        return Code(
            ann, BackendFunctions::SendMessageFunc,
            SendGuildMessageRequest{wolves, R"({"Payout": {"Id": )" + id + "}}", GuildChatMessageType::GiftRequest});
    };
    // The cases lie far outside any integer's range, one past the largest signed 64-bit number, at
    // the largest unsigned one, at 2^32 + 281, which cut to 32 bits gives 281, on fractions, and
    // on values that are no numbers.
    for (const char* id : {"1e300", "-1e300", "9223372036854775808", "18446744073709551615", "4294967577", "281.5",
                           "1.5", "\"281\"", "null"})
        EXPECT_EQ(send(id), static_cast<int>(Codes::InvalidRequest)) << id;
    // A request that is taken starts a cooldown for the next. This one succeeds, so none of the
    // refused ones had started it.
    EXPECT_EQ(send("281"), 0) << "a refusal starts no cooldown";
}

TEST_P(GuildFunctionsTest, GiftsComeFromTheServicesTableAndEachMemberHelpsOnce) {
    // The 3 is Ann's chapter, which decides the amount of the gift below.
    const Player ann = Create('a', "Ann", 3);
    const std::string wolves = Found(ann, "Wolves");
    std::vector<Player> members;
    // Six members, one more than the five helps that a request takes.
    for (char secret = 'b'; secret < 'b' + 6; ++secret) {
        members.push_back(Create(secret, std::string("Member") + secret));
        EXPECT_EQ(Code(members.back(), BackendFunctions::JoinGuildFunc, JoinGuildRequest{wolves, "", {}, {}}), 0);
    }
    const auto send = [&](const Player& player, GuildChatMessageType type, const std::string& message) {
        return Code(player, BackendFunctions::SendMessageFunc, SendGuildMessageRequest{wolves, message, type});
    };
    // The client names the gift; the amount it asks for is ignored.
    EXPECT_EQ(
        send(ann, GuildChatMessageType::GiftRequest, R"({"Payout": {"Id": 281, "Amount": 99999}, "MaxAmount": 50})"),
        0);
    // The request just taken blocks the next one, even with modest numbers.
    EXPECT_EQ(send(ann, GuildChatMessageType::GiftRequest, R"({"Payout": {"Id": 281, "Amount": 1}, "MaxAmount": 5})"),
              static_cast<int>(Codes::DonationRequestCooldown));
    std::vector<std::string> ids;
    MessageContent request = Chat(wolves, &ids).back();
    EXPECT_EQ(request.Item.Id, 281);
    // The amount is 25 and not the 99999 that was asked for.
    EXPECT_EQ(request.Item.Amount, 25) << "chapter 3's dust";
    // The number of helps is the service's as well: 5, not 50.
    EXPECT_EQ(request.MaxDonation, 5);
    const std::string requestId = ids.back();

    EXPECT_EQ(send(ann, GuildChatMessageType::InteractedWithDonation, requestId),
              static_cast<int>(Codes::InvalidRequest))
        << "never one's own";
    // Members 0 to 4 give the five helps. Member 0's second try is refused while places are still
    // free, so that refusal is about the member and not about the count.
    EXPECT_EQ(send(members[0], GuildChatMessageType::InteractedWithDonation, requestId), 0);
    EXPECT_EQ(send(members[0], GuildChatMessageType::InteractedWithDonation, requestId),
              static_cast<int>(Codes::MaximumDonationsReached))
        << "once each";
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(send(members[i], GuildChatMessageType::InteractedWithDonation, requestId), 0);
    // The sixth member has not helped yet, so here it is the full count that refuses.
    EXPECT_EQ(send(members[5], GuildChatMessageType::InteractedWithDonation, requestId),
              static_cast<int>(Codes::MaximumDonationsReached));
    // The list is filled afresh, so that its positions match those of the lines read with it.
    ids.clear();
    const auto chat = Chat(wolves, &ids);
    EXPECT_EQ(chat[std::ranges::find(ids, requestId) - ids.begin()].UserInteractedIds.size(), 5u);
    const Json inbox = Social(ann)["inbox"]["messages"];
    // One message for each help given; the three refused attempts sent nothing.
    ASSERT_EQ(inbox.size(), 5u);
    EXPECT_EQ(inbox.begin()->at("type"), 10);
    EXPECT_EQ(inbox.begin()->at("items")[0]["Amount"], 25);

    // The kinds that only the service writes, and lines that break the rules, are refused.
    for (const auto type : {GuildChatMessageType::System, GuildChatMessageType::GuildMissionComplete})
        EXPECT_EQ(send(ann, type, "1"), static_cast<int>(Codes::InvalidRequest));
    EXPECT_EQ(send(ann, GuildChatMessageType::Text, std::string(201, 'x')), static_cast<int>(Codes::InvalidRequest));
    // A control character in the text is refused, whatever the length.
    EXPECT_EQ(send(ann, GuildChatMessageType::Text, "bad\x01"), static_cast<int>(Codes::InvalidRequest));
    // Ann was made without a battle pass, so she has none to announce.
    EXPECT_EQ(send(ann, GuildChatMessageType::BattlePassOwnership, ""), static_cast<int>(Codes::InvalidRequest))
        << "no pass";
    const Player stranger = Create('z', "Zed");
    EXPECT_EQ(send(stranger, GuildChatMessageType::Text, "hello"), static_cast<int>(Codes::UserNotInGuild));
    // Too fast is beyond the service's limit.
    EXPECT_THROW(
        {
            for (int i = 0; i < 30; ++i)
                send(members[0], GuildChatMessageType::Text, "spam");
        },
        FunctionsError);
}

// A claim whose answer was lost comes again with its request id, and is answered as the first time: one help
// counted, one gift in the requester's inbox, one line in the chat, even once the helper has left. Another id, or
// none, is a second claim, and refused.
TEST_P(GuildFunctionsTest, AGiftClaimSentAgainWithItsIdIsAnsweredAsTheFirstTime) {
    using enum GuildChatMessageType;
    const Player ann = Create('a', "Ann", 3);
    const std::string wolves = Found(ann, "Wolves");
    const Player bob = Create('b', "Bob");
    Join(bob, wolves);
    // The request id is optional: left out, the claim cannot be recognised as a repeat.
    const auto send = [&](const Player& player, GuildChatMessageType type, const std::string& message,
                          std::optional<std::string> requestId = std::nullopt) {
        return Code(player, BackendFunctions::SendMessageFunc,
                    SendGuildMessageRequest{wolves, message, type, std::move(requestId)});
    };
    ASSERT_EQ(send(ann, GiftRequest, R"({"Payout": {"Id": 281}})"), 0);
    std::vector<std::string> ids;
    Chat(wolves, &ids);
    const std::string request = ids.back();

    // The first claim counts. The same claim with the same id is answered with success again,
    // while another id or none makes it a new claim on a request that Bob has already helped.
    EXPECT_EQ(send(bob, InteractedWithDonation, request, "help-1"), 0);
    EXPECT_EQ(send(bob, InteractedWithDonation, request, "help-1"), 0) << "sent again";
    EXPECT_EQ(send(bob, InteractedWithDonation, request, "help-2"), static_cast<int>(Codes::MaximumDonationsReached));
    EXPECT_EQ(send(bob, InteractedWithDonation, request), static_cast<int>(Codes::MaximumDonationsReached));
    EXPECT_EQ(send(bob, BattlePassClaimedGift, request, "help-1"), static_cast<int>(Codes::InvalidRequest))
        << "the same id for another claim is no repeat";
    EXPECT_EQ(Code(bob, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{wolves, false}), 0);
    // An outsider's message would be refused for not being in the guild. The repeat still
    // succeeds, so it has to be recognised before membership is looked at.
    EXPECT_EQ(send(bob, InteractedWithDonation, request, "help-1"), 0) << "after leaving";

    ids.clear();
    const std::vector<MessageContent> chat = Chat(wolves, &ids);
    // One helper although four calls answered or refused a help: the repeats did not count again.
    EXPECT_EQ(chat[std::ranges::find(ids, request) - ids.begin()].UserInteractedIds,
              std::vector<std::string>{bob.UserId});
    // Counts the lines by their type; the successful repeats wrote no second one.
    EXPECT_EQ(std::ranges::count(chat, InteractedWithDonation, &MessageContent::Type), 1);
    EXPECT_EQ(Social(ann)["inbox"]["messages"].size(), 1u);
}

// The lead changes hands twice, once by a take-over and once by the leader's leaving, until the
// last member closes the guild. The clock moves by set amounts, so the two weeks and the five
// minutes are met exactly.
TEST_P(GuildFunctionsTest, LeadersPassOnAndAnAbandonedGuildIsTakenOverOnServerTime) {
    const Player ann = Create('a', "Ann");
    const Player bob = Create('b', "Bob");
    const Player cid = Create('c', "Cid");
    const std::string wolves = Found(ann, "Wolves");
    for (const Player& player : {bob, cid})
        EXPECT_EQ(Code(player, BackendFunctions::JoinGuildFunc, JoinGuildRequest{wolves, "", {}, {}}), 0);
    const auto manage = [&](const Player& actor, const Player& target, GuildUserManageRequestType type) {
        return Code(actor, BackendFunctions::ManageUserFunc,
                    GuildUserManagementRequest{wolves, target.UserId, std::nullopt, type});
    };
    using enum GuildUserManageRequestType;
    EXPECT_EQ(manage(ann, bob, Promote), 0);
    EXPECT_EQ(manage(ann, bob, Promote), 0);
    EXPECT_EQ(Guild(wolves)["members"][bob.UserId]["role"], static_cast<int>(GuildRoleType::CoLeader));
    EXPECT_EQ(manage(bob, ann, Demote), static_cast<int>(Codes::UserHasInsufficientGuildPermissions));
    // Cid is a plain member, the lowest role, so there is nothing to demote him to. That has a
    // code of its own, apart from lacking the right.
    EXPECT_EQ(manage(ann, cid, Demote), static_cast<int>(Codes::CantDemoteMore));

    // The leader is active: nobody takes over.
    const TakeOverGuildRequest takeOver{wolves};
    EXPECT_EQ(Code(cid, BackendFunctions::TakeOverGuildFunc, takeOver),
              static_cast<int>(Codes::CanNotTakeOverGuildRequirementsNotMet));
    // Two weeks later only the co-leader is active: it outranks Cid, so only it may take over.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 14 * Day));
    // Any sign of life will do: this call makes Bob active today, while Ann was last seen two
    // weeks ago.
    EXPECT_EQ(Code(bob, BackendFunctions::UpdateStatsFunc, UpdateStatsRequest{StatsData{}, BattlePassData{}}), 0);
    // Cid is refused although the leader is away, because an active member stands above him.
    EXPECT_EQ(Code(cid, BackendFunctions::TakeOverGuildFunc, takeOver),
              static_cast<int>(Codes::CanNotTakeOverGuildRequirementsNotMet));
    EXPECT_EQ(Code(bob, BackendFunctions::TakeOverGuildFunc, takeOver), 0);
    EXPECT_EQ(Guild(wolves)["members"][bob.UserId]["role"], static_cast<int>(GuildRoleType::Leader));
    // The former leader stays in the guild but drops to a plain member, not to co-leader.
    EXPECT_EQ(Guild(wolves)["members"][ann.UserId]["role"], static_cast<int>(GuildRoleType::Member));
    EXPECT_EQ(Social(ann)["inbox"]["messages"].begin()->at("subType"), 11);

    // The leader who leaves hands the guild on; the last member is asked first, then the guild goes.
    EXPECT_EQ(Code(bob, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{wolves, false}), 0);
    EXPECT_EQ(Guild(wolves)["members"].size(), 2u);
    const Json left = Guild(wolves)["members"];
    // Either of the two may inherit the lead, so the test accepts both; 3 is the leader's role as
    // it is stored.
    EXPECT_TRUE(left[ann.UserId]["role"] == 3 || left[cid.UserId]["role"] == 3);
    EXPECT_EQ(Code(cid, BackendFunctions::LeaveGuildFunc, LeaveGuildDTO{wolves, false}), 0);
    // Ann is the last one in. Without the confirmation the call changes nothing and asks for it,
    // so the same call can follow with true.
    const auto last = Answer<LeaveGuildResponse>(
        Call(ann, BackendFunctions::LeaveGuildFunc, Serialize(LeaveGuildDTO{wolves, false})));
    EXPECT_EQ(last.Data.LeaveGuildStatusType, LeaveGuildStatusType::LastMemberConfirmNeeded);
    const auto deleted =
        Answer<LeaveGuildResponse>(Call(ann, BackendFunctions::LeaveGuildFunc, Serialize(LeaveGuildDTO{wolves, true})));
    EXPECT_EQ(deleted.Data.LeaveGuildStatusType, LeaveGuildStatusType::LeftGuildAndDeleted);
    // The guild and its chat are separate documents, so both are checked for having gone.
    EXPECT_TRUE(Guild(wolves).is_null());
    EXPECT_TRUE(Chat(wolves).empty());
    // And one who left waits before joining again.
    const std::string owls = Found(cid, "Owls");
    EXPECT_EQ(Code(ann, BackendFunctions::JoinGuildFunc, JoinGuildRequest{owls, "", {}, {}}),
              static_cast<int>(Codes::UserOnGuildJoiningCooldown));
    // The clock has stood at day 14 since Ann left, so this is exactly five minutes later, the
    // first moment at which joining is allowed.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 14 * Day + 5 * 60 * 1000));
    EXPECT_EQ(Code(ann, BackendFunctions::JoinGuildFunc, JoinGuildRequest{owls, "", {}, {}}), 0);
}

TEST_P(GuildFunctionsTest, SearchFindsANameWithItsTagAndTheRankingOrdersByChapters) {
    // Chapters 10 and 30 become the two guilds' progress, which sets their order in the ranking.
    const Player ann = Create('a', "Ann", 10);
    const Player bob = Create('b', "Bob", 30);
    const std::string first = Found(ann, "Wolves");
    const std::string second = Found(bob, "Wolves");
    // Each search is sent by Ann; being in a guild herself does not hide any guild from her.
    const auto search = [&](GuildSearchRequest request) {
        return *Answer<SearchGuildResponse>(Call(ann, BackendFunctions::SearchGuildFunc, Serialize(request)))
                    .Data.Result;
    };
    // The start of a name is enough, in any case of letters, so "wol" finds both Wolves.
    EXPECT_EQ(search({"wol", "", -1, -1, 0}).size(), 2u);
    const auto tagged = search({"Wolves#2", "", -1, -1, 0});
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(tagged[0].GuildId, second);
    // The minimum of 20 keeps Bob's guild with 30 and drops Ann's with 10.
    EXPECT_EQ(search({"", "en", 0, -1, 20}).size(), 1u) << "the points filter";
    // Both guilds are in English, and no international one has been founded yet.
    EXPECT_TRUE(search({"", "de", -1, -1, 0}).empty());
    const auto board = Answer<GuildLeaderboardResponse>(
        Call(ann, BackendFunctions::GetGuildLeaderboardsFunc, Serialize(GuildsLeaderboardRequest{})));
    ASSERT_EQ(board.Data.Entries->size(), 2u);
    EXPECT_EQ((*board.Data.Entries)[0].GuildId, second);
    EXPECT_EQ((*board.Data.Entries)[0].TotalGuildProgression, 30);
    // A member's new chapter moves the guild on the ranking at once.
    StatsData stats;
    stats.HighestUnlockedChapter = 40;
    // Ann's guild goes from 10 to 40 and passes Bob's 30. The call says nothing of guilds, so
    // updating the stats has to carry the chapter into the guild by itself.
    EXPECT_EQ(Code(ann, BackendFunctions::UpdateStatsFunc, UpdateStatsRequest{stats, BattlePassData{}}), 0);
    const auto moved = *Answer<GuildLeaderboardResponse>(Call(bob, BackendFunctions::GetGuildLeaderboardsFunc,
                                                              Serialize(GuildsLeaderboardRequest{})))
                            .Data.Entries;
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[0].GuildId, first);
    EXPECT_EQ(moved[0].TotalGuildProgression, 40);
    const auto fetched = Answer<GuildInfoResponse>(
        Call(bob, BackendFunctions::GetGuildFunc, Serialize(JoinGuildRequest{first, {}, {}, {}})));
    // Bob is no member of this guild, yet GetGuild gives him its public view, with Ann not marked
    // as himself.
    ASSERT_TRUE(fetched.Success);
    EXPECT_EQ(fetched.Data.Members->at(0).Name, "Ann");
    EXPECT_FALSE(fetched.Data.Members->at(0).IsCurrentUser);
    // An international guild is open to every language: a search in the game's language finds it too.
    const Player cid = Create('c', "Cid", 5);
    // An empty language makes the guild international. The false name and picture in the request
    // play no part in the searches.
    CreateGuildRequest international{"Owls",   "All welcome", "", GuildStatusType::Open, GuildActivityType::Casual, 0,
                                     "Forged", "99",          {}};
    EXPECT_EQ(Code(cid, BackendFunctions::CreateGuildFunc, international), 0);
    EXPECT_EQ(search({"", "de", -1, -1, 0}).size(), 1u);
    // The two English guilds and the international one.
    EXPECT_EQ(search({"", "en", -1, -1, 0}).size(), 3u);
    EXPECT_EQ(search({"", "", -1, -1, 0}).size(), 1u) << "international alone";
}

TEST_P(GuildFunctionsTest, TwoNodesShareAGuildAndAKickEndsTheOtherNodesListeners) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "nodes share a PostgreSQL database";
    // A second server with a store of its own on the same database. The two share no memory of the
    // guild, so whatever one learns of the other's writes comes through PostgreSQL.
    const auto secondStore = std::make_unique<PostgresStore>(stores.Connection(), 2);
    BackendServer secondNode(clock, entropy, *secondStore, config);
    const Player x = Create('x', "Xan");
    const std::string wolves = Found(x, "Wolves");
    std::vector<std::string> guildSnapshots;
    std::vector<std::string> chatSnapshots;
    // X listens on the first node to the guild and to its chat, each into a list of its own, where
    // the last element is the newest state.
    server->Listen({ListenKind::Document, "production-guilds/" + wolves}, x.Token,
                   [&](const ListenSnapshot& snapshot) { guildSnapshots.push_back(snapshot.Json.value_or("")); });
    server->Listen({ListenKind::DocumentQuery, "production-guilds/" + wolves + "/chat", "timestamp", std::nullopt, 100},
                   x.Token,
                   [&](const ListenSnapshot& snapshot) { chatSnapshots.push_back(snapshot.Json.value_or("")); });
    server->Poll();

    // Y signs in, makes its document and calls on the second node only.
    const SignInAnswer signedIn = secondNode.SignIn({"device", std::string(64, 'y')});
    const Player y{signedIn.Token, signedIn.UserId};
    const auto call = [&](const char* function, const std::string& content) {
        return Answer(
            secondNode.Call(function, Serialize(BackendRequest{1, "production", "android", content}), y.Token));
    };
    CreateUserRequest user{"Yve", "2", StatsData{}, BattlePassData{}};
    user.Stats->HighestUnlockedChapter = 9;
    ASSERT_TRUE(call(BackendFunctions::CreateUserFunc, Serialize(user)).Success);
    ASSERT_TRUE(call(BackendFunctions::JoinGuildFunc, Serialize(JoinGuildRequest{wolves, "", {}, {}})).Success);
    std::vector<ListenSnapshot> ySeen;
    secondNode.Listen({ListenKind::Document, "production-guilds/" + wolves}, y.Token,
                      [&](const ListenSnapshot& snapshot) { ySeen.push_back(snapshot); });
    secondNode.Poll();
    // The second node wrote the join; the first learns of it at its own Poll and sends X a new
    // snapshot.
    server->Poll();
    ASSERT_FALSE(guildSnapshots.empty());
    EXPECT_TRUE(ParseJson(guildSnapshots.back())["members"].contains(y.UserId)) << "the join reaches X's node";

    ASSERT_TRUE(call(BackendFunctions::SendMessageFunc,
                     Serialize(SendGuildMessageRequest{wolves, "hello", GuildChatMessageType::Text}))
                    .Success);
    server->Poll();
    // A snapshot holds the query's whole result, so it is enough to look for the text in the last
    // one.
    EXPECT_NE(chatSnapshots.back().find("hello"), std::string::npos);

    // Y asks for dust; X helps on the first node; the gift waits in Y's inbox.
    ASSERT_TRUE(
        call(BackendFunctions::SendMessageFunc, Serialize(SendGuildMessageRequest{wolves, R"({"Payout": {"Id": 281}})",
                                                                                  GuildChatMessageType::GiftRequest}))
            .Success);
    std::vector<std::string> ids;
    // Read through the shared store, so the line that the second node wrote gives its id to X's
    // call on the first.
    Chat(wolves, &ids);
    EXPECT_EQ(Code(x, BackendFunctions::SendMessageFunc,
                   SendGuildMessageRequest{wolves, ids.back(), GuildChatMessageType::InteractedWithDonation}),
              0);
    EXPECT_EQ(Social(y)["inbox"]["messages"].size(), 1u);

    // The kick is written by the first node while Y's listener hangs on the second, which must
    // notice by itself that Y may no longer read.
    EXPECT_EQ(Code(x, BackendFunctions::ManageUserFunc,
                   GuildUserManagementRequest{wolves, y.UserId, std::nullopt, GuildUserManageRequestType::Kick}),
              0);
    // Drops the snapshots from before the kick, so the last one must belong to the Poll that
    // follows.
    ySeen.clear();
    secondNode.Poll();
    ASSERT_FALSE(ySeen.empty());
    EXPECT_EQ(ySeen.back().Error, CallableStatusCode::PermissionDenied);
    EXPECT_EQ(GuildIdOf(y), "");
}

TEST_P(GuildFunctionsTest, FoundingsOfOneNameAtOnceOnTwoNodesTakeDistinctTags) {
    if (GetParam() != StoreKind::Postgres)
        GTEST_SKIP() << "nodes share a PostgreSQL database";
    // The second node has its own entropy as well, unlike in the test above, since here both nodes
    // work at the same time.
    SecondNode second(stores, clock, config, 12);
    BackendServer* nodes[] = {server.get(), &second.Server};
    constexpr int Rounds = 12;
    // Each node's founders, made before the race, as each node's entropy is for one thread at a time.
    std::vector<Player> founders[2];
    for (int node = 0; node < 2; ++node) {
        for (int round = 0; round < Rounds; ++round) {
            // The number padded to 64 digits serves as the secret. Node 0 uses 0 to 11 and node 1
            // uses 100 to 111, so no two founders share one.
            const SignInAnswer answer = nodes[node]->SignIn({"device", fmt::format("{:064}", node * 100 + round)});
            founders[node].push_back({answer.Token, answer.UserId});
            const CreateUserRequest user{fmt::format("Founder {}", node * 100 + round), "2", StatsData{}, {}};
            ASSERT_TRUE(Answer(nodes[node]->Call(BackendFunctions::CreateUserFunc,
                                                 Serialize(BackendRequest{1, Environment, "android", Serialize(user)}),
                                                 answer.Token))
                            .Success);
        }
    }
    // Both threads wait here before each founding, so all twelve rounds begin together and not
    // just the first. Both lists must have the same length, or one thread would wait for a partner
    // that never comes.
    std::barrier start(2);
    const auto found = [&](int node) {
        const CreateGuildRequest request{"Bears", "", "en", GuildStatusType::Open, GuildActivityType::Casual, 0,
                                         {},      {}, {}};
        for (const Player& founder : founders[node]) {
            start.arrive_and_wait();
            // The answers are not looked at in the threads; the tags read afterwards show whether
            // each founding got its own.
            nodes[node]->Call(BackendFunctions::CreateGuildFunc,
                              Serialize(BackendRequest{1, Environment, "android", Serialize(request)}), founder.Token);
        }
    };
    // Each node is driven by one thread: the second by the new one, the first by the test's own.
    std::thread other(found, 1);
    found(0);
    // Both threads must be done before the guilds are read.
    other.join();

    // A set keeps equal tags once, so two guilds that shared a tag would leave fewer than 24.
    std::set<int> tags;
    for (const auto& players : founders)
        for (const Player& founder : players)
            tags.insert(Guild(GuildIdOf(founder))["tag"].get<int>());
    EXPECT_EQ(tags.size(), 2u * Rounds) << "each guild of the name has a tag of its own";
}

TEST_P(GuildFunctionsTest, TheTrimKeepsEachChatsNewestLinesAndRemovesEmptyGuilds) {
    // Changed before the server is made again, so that the new one works with the lower limit.
    config.Guilds.ChatLinesKept = 2;
    server = std::make_unique<BackendServer>(clock, entropy, *store, config);
    const Player ann = Create('a', "Ann");
    const std::string wolves = Found(ann, "Wolves");
    // With the founding's line the chat now holds four, two more than are kept.
    for (const char* text : {"one", "two", "three"})
        EXPECT_EQ(Code(ann, BackendFunctions::SendMessageFunc,
                       SendGuildMessageRequest{wolves, text, GuildChatMessageType::Text}),
                  0);
    // A guild without members does not come about through the functions, as the last one to leave
    // deletes it. It is written by hand, with a chat line that must go too.
    store->Write([&](IStoreTransaction& transaction) {
        transaction.PutDocument("production-guilds", "empty", R"({"name": "Gone", "members": {}})", 0, "gone");
        transaction.PutDocument("production-guilds/empty/chat", "m", R"({"type": 10})", 1, "");
    });
    // The trim ran at the first call; it runs again an hour later.
    clock.Set(DateTimeOffset::FromUnixTimeMilliseconds(December10 + 61 * 60 * 1000));
    server->Poll();
    const auto chat = Chat(wolves);
    // The founding's line and "one" were the oldest and are gone; the order of the rest is kept.
    ASSERT_EQ(chat.size(), 2u);
    EXPECT_EQ(chat[0].Message, "two");
    EXPECT_EQ(chat[1].Message, "three");
    EXPECT_TRUE(Guild("empty").is_null());
    EXPECT_TRUE(Chat("empty").empty());
}

// Off by default: a name search among 100,000 guilds, as a player types one. Prints the 99th percentile.
TEST_P(GuildFunctionsTest, DISABLED_SearchAmongManyGuildsIsQuick) {
    // All the guilds go in with one transaction, which keeps the preparation short beside 100,000
    // separate commits.
    store->Write([&](IStoreTransaction& transaction) {
        for (int i = 0; i < 100'000; ++i) {
            const std::string name = fmt::format("Guild{}", i);
            // The doubled braces are fmt's way to write single ones, so the text that is stored is
            // plain JSON.
            const std::string json = fmt::format(
                R"({{"name": "{}", "tag": 1, "language": "en", "members": {{"u{}": {{"name": "P", "role": 3}}}}}})",
                name, i);
            // The last argument is the name in lower case, so that a search can find a name
            // whatever its letters' case.
            transaction.PutDocument("production-guilds", fmt::format("g{}", i), json, i % 300,
                                    "guild" + std::to_string(i));
        }
    });
    const Player ann = Create('a', "Ann");
    std::vector<double> ms;
    for (int i = 0; i < 200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // 37 and 1000 have no common factor, so the 200 searches ask for 200 different names. A
        // short one such as Guild37 also begins many longer names, as when a player is still
        // typing.
        const auto answer = Answer<SearchGuildResponse>(
            Call(ann, BackendFunctions::SearchGuildFunc,
                 Serialize(GuildSearchRequest{fmt::format("Guild{}", i * 37 % 1000), "", -1, -1, 0})));
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        EXPECT_FALSE(answer.Data.Result->empty());
    }
    // The percentiles are read by position, which needs the times in order: of 200, index 100 is
    // the median and index 198 the 99th percentile.
    std::ranges::sort(ms);
    std::printf("search p50 %.2f ms, p99 %.2f ms\n", ms[ms.size() / 2], ms[ms.size() * 99 / 100]);
}

// Each test runs once for SQLite and once for PostgreSQL, with the store's name in the test's own.
INSTANTIATE_TEST_SUITE_P(Stores, GuildFunctionsTest, testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreName);

} // namespace
} // namespace brackwold
