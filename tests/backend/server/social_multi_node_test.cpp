/*
 * Runs two nodes over one PostgreSQL database and checks that what a player or the operators do
 * through one is seen through the other. The calls go over HTTP as signed-in players, while
 * listener sockets bring snapshots on threads of their own, which the tests gather in Snapshots or
 * count in atomics. A listener has to have its first snapshot before the change under test is
 * made, or that first read could already show the change and prove nothing about its crossing. The
 * operators' messages are posted through a store of the test's own, past both nodes. Without a
 * PostgreSQL cluster the tests are skipped.
 */
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/leaderboard_messages.h"
#include "backend/social/operator_inbox.h"
#include "backend/social/social_rules.h"
#include "backend/store/postgres_store.h"
#include "base/crypto/encoding.h"
#include "base/crypto/gzip.h"
#include "tests/backend/server/snapshots.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/answer_lost_endpoint.h"
#include "tests/backend/support/test_stores.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;

// The content is JSON already and travels as a string inside the outer request, so it is
// serialized twice. A status other than 200 is recorded as a failure, yet the body is still
// returned, since gtest's ASSERT macros cannot be used in a function that returns a value.
std::string Call(Node& node, const SignInAnswer& player, const char* function, const std::string& content) {
    const HttpReply reply = node.Send("POST", std::string(Wire::CallPrefix) + function, player.Token,
                                      Serialize(BackendRequest{1, "production", "ios", content}));
    EXPECT_EQ(reply.Status, 200) << function << ": " << reply.Body;
    return reply.Body;
}

bool Succeeded(const std::string& answer) {
    return ParseRecord<BackendResponseDTO<EmptyResponse>>(answer, JsonFormat::Wire()).Success;
}

// This answer is unpacked in three steps, base64, then gzip, then JSON, where the other functions'
// answers are read as JSON directly. An answer without entries gives an empty board, which a
// caller's check of the size then reports.
std::vector<std::optional<ChapterLeaderboardDTO>> Board(Node& node, const SignInAnswer& player,
                                                        const std::string& season) {
    const std::string answer = Call(node, player, BackendFunctions::RetrieveLeaderboardFunc,
                                    Serialize(RetrieveLeaderboardRequest{season, 3, 0, false, 200}));
    return ParseRecord<BackendResponseDTO<RetrieveLeaderboardResponse>>(*Gunzip(*FromBase64(answer)),
                                                                        JsonFormat::Wire())
        .Data.Entries.value_or(std::vector<std::optional<ChapterLeaderboardDTO>>{});
}

TEST(MultiNodeTest, ARenameAndAGlobalMessageCrossFromNodeToNode) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node one(database.Connection(), {});
    Node two(database.Connection(), {});
    const SignInAnswer ann = one.SignIn(std::string(64, 'a'));
    const SignInAnswer bob = two.SignIn(std::string(64, 'b'));
    for (const auto& [node, player, name] : {std::tuple{&one, &ann, "Ann"}, std::tuple{&two, &bob, "Bob"}})
        ASSERT_TRUE(Succeeded(Call(*node, *player, BackendFunctions::CreateUserFunc,
                                   Serialize(CreateUserRequest{name, "2", StatsData{}, BattlePassData{}}))));

    // Ann follows her document and the global inbox through node two and node one.
    Snapshots onTwo, onOne;
    // The counter and both Snapshots are declared before the sockets, whose callbacks hold
    // references to them: locals are destroyed in reverse order, so the sockets go first.
    std::atomic<int> connected = 0;
    ListenSocket socketTwo(two.Url, [&](const Wire::SnapshotMessage& m) { onTwo.Add(m); }, [&] { ++connected; });
    ListenSocket socketOne(one.Url, [&](const Wire::SnapshotMessage& m) { onOne.Add(m); }, [&] { ++connected; });
    while (connected < 2)
        std::this_thread::sleep_for(10ms);
    // Ann signed in on node one, and her token is used here on node two. Her later rename goes
    // through node one, so this listener can hear of it only across nodes.
    socketTwo.Send({.Id = 1,
                    .Token = ann.Token,
                    .Target = {.Kind = ListenKind::Document, .Path = "production-social/" + ann.UserId}});
    socketOne.Send({.Id = 2,
                    .Token = ann.Token,
                    .Target = {.Kind = ListenKind::DocumentQuery,
                               .Path = "production-global-inbox",
                               .OrderBy = "expirationTimestamp",
                               .GreaterThan = 0,
                               .LimitToLast = 50}});
    // The text is captured by value because the returned predicate outlives this call. Await looks
    // through all the snapshots so far, old ones too, so the text must tell new from old: with its
    // quotes, "Ann" is not found in a document that holds "Annabel".
    const auto holding = [](std::string text) {
        return [text](const Wire::SnapshotMessage& m) { return m.Json && m.Json->find(text) != std::string::npos; };
    };
    ASSERT_TRUE(onTwo.Await(1, holding("\"Ann\""), 2s));
    // Any content will do here, as this test has posted no message yet: the wait only makes sure
    // that the query is answered before the post.
    ASSERT_TRUE(onOne.Await(2, [](const Wire::SnapshotMessage& m) { return m.Json.has_value(); }, 2s));

    // A rename through node one reaches the listener on node two, and Bob's board read there.
    const std::string season = SocialRules::SeasonOf(one.Clock.UtcNow().ToUnixTimeMilliseconds());
    // The score gives Ann her entry on the season's board while she is still called Ann, so the
    // board read below shows whether the rename reaches an entry made before it.
    ASSERT_TRUE(Succeeded(
        Call(one, ann, BackendFunctions::SyncLeaderboardFunc,
             Serialize(UpdateLeaderboardRequest{
                 std::vector<std::optional<LeaderboardDTO>>{LeaderboardDTO{0, 3, 120}}, season, {}, {}, {}}))));
    ASSERT_TRUE(Succeeded(Call(one, ann, BackendFunctions::UpdateNameFunc, Serialize(UpdateNameRequest{"Annabel"}))));
    EXPECT_TRUE(onTwo.Await(1, holding("\"Annabel\""), 1s)) << "the new name did not reach node two within a second";
    const auto board = Board(two, bob, season);
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0]->Name, "Annabel");

    // A message that the operators' tool posts reaches node one's query, and pays once, through whichever node.
    PostgresStore tools(database.Connection(), 1);
    const std::int64_t now = one.Clock.UtcNow().ToUnixTimeMilliseconds();
    OperatorInbox::Post(tools,
                        {fmt::format(R"({{"type":200,"headline":"Hello","items":[{{"Id":29,"Amount":5}}],)"
                                     R"("expirationTimestamp":{}}})",
                                     now + 3600000),
                         "production", std::nullopt, [](int) { return true; }, "hello"},
                        now);
    // The search is case-sensitive: "Hello" matches the message's headline and not its id,
    // "hello".
    EXPECT_TRUE(onOne.Await(2, holding("Hello"), 1s)) << "the global message did not reach node one within a second";
    // No request id is given, so the second claim counts as a new one and not as the first sent
    // again.
    const auto claim = [&](Node& node) {
        const std::string answer =
            Call(node, ann, BackendFunctions::ClaimMessageContentFunc,
                 Serialize(InteractMessageContentRequest{std::vector<std::string>{"hello"}, InboxType::Global,
                                                         InboxMessageActionType::Claim}));
        return ParseRecord<BackendResponseDTO<InteractMessageContentResponse>>(answer, JsonFormat::Wire())
            .Data.CollectedItems->size();
    };
    // The claim through node two takes the message's one item; node one then finds it claimed and
    // gives none.
    EXPECT_EQ(claim(two), 1u);
    EXPECT_EQ(claim(one), 0u);
}

// The answer to a claim is lost after the commit on one node; the game sends the claim again with the same id, here
// through the other node, and gets the items of the first answer, once.
TEST(MultiNodeTest, AClaimWhoseAnswerWasLostOnOneNodeIsAnsweredAgainByTheOther) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node one(database.Connection(), {});
    Node two(database.Connection(), {});
    // The predicate holds for every call, so no call through this front is left out. The sign-in,
    // the account's creation and the later claims therefore go to the nodes' own addresses.
    AnswerLostEndpoint dying(one.Service->Endpoint(), [](std::string_view, std::string_view) { return true; });
    HttpServer dyingFront(dying, one.Settings);
    dyingFront.Start();
    HttpClientConnection dyingClient(BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", dyingFront.Port())));

    const SignInAnswer ann = one.SignIn(std::string(64, 'a'));
    ASSERT_TRUE(Succeeded(Call(one, ann, BackendFunctions::CreateUserFunc,
                               Serialize(CreateUserRequest{"Ann", "2", StatsData{}, BattlePassData{}}))));
    PostgresStore tools(database.Connection(), 1);
    const std::int64_t now = one.Clock.UtcNow().ToUnixTimeMilliseconds();
    OperatorInbox::Post(
        tools,
        {fmt::format(R"({{"type":200,"items":[{{"Id":29,"Amount":5}}],"expirationTimestamp":{}}})", now + 3600000),
         "production", std::nullopt, [](int) { return true; }, "gift"},
        now);
    // Only builds the body, so that the same claim can be sent through the front or either node,
    // with or without a request id.
    const auto claim = [&](std::optional<std::string> requestId) {
        return Serialize(BackendRequest{
            1, "production", "ios",
            Serialize(InteractMessageContentRequest{std::vector<std::string>{"gift"}, InboxType::Global,
                                                    InboxMessageActionType::Claim, std::move(requestId)})});
    };
    const auto items = [](const std::string& answer) {
        return ParseRecord<BackendResponseDTO<InteractMessageContentResponse>>(answer, JsonFormat::Wire())
            .Data.CollectedItems->size();
    };
    const std::string target = std::string(Wire::CallPrefix) + BackendFunctions::ClaimMessageContentFunc;

    // The 500 is expected, so this goes through Send and not Call, which would record it as a
    // failure.
    const HttpReply lost = dyingClient.Send("POST", target, ann.Token, claim("claim-7f3a"));
    EXPECT_EQ(lost.Status, 500) << lost.Body;
    // The same id brings back the first answer's one item from either node, though the message is
    // claimed by now. Without an id the last request is a new claim, and gets 0.
    EXPECT_EQ(items(two.Send("POST", target, ann.Token, claim("claim-7f3a")).Body), 1u);
    EXPECT_EQ(items(one.Send("POST", target, ann.Token, claim("claim-7f3a")).Body), 1u);
    EXPECT_EQ(items(two.Send("POST", target, ann.Token, claim(std::nullopt)).Body), 0u) << "claimed once";
}

// A measurement rather than a check, off by default: how long a global message takes to reach 2,000 clients that listen
// to the global inbox on one node, 125 to a socket.
TEST(MultiNodeTest, DISABLED_AGlobalMessageReachesTwoThousandListeners) {
    const std::optional<std::string> cluster = PostgresServer();
    if (!cluster)
        GTEST_SKIP() << "no PostgreSQL cluster; ctest starts one with scripts/pg_cluster.sh";
    const TestDatabase database(*cluster);
    Node node(database.Connection(), {});
    constexpr int Clients = 2000;
    constexpr int Sockets = 16;
    std::vector<SignInAnswer> players;
    players.reserve(Clients);
    // The number is padded with zeros to 64 characters, so each client has a secret of its own and
    // signs in as a separate player: 7 becomes 63 zeros and a 7.
    for (int i = 0; i < Clients; ++i)
        players.push_back(node.SignIn(fmt::format("{:064}", i)));

    std::atomic<int> connected = 0, first = 0, reached = 0;
    std::vector<std::unique_ptr<ListenSocket>> sockets;
    sockets.reserve(Sockets);
    for (int s = 0; s < Sockets; ++s)
        sockets.push_back(std::make_unique<ListenSocket>(
            node.Url,
            [&](const Wire::SnapshotMessage& m) {
                // A snapshot without the headline counts as a listener's first, one with it as the
                // message's arrival.
                if (m.Json && m.Json->find("Hello") != std::string::npos)
                    ++reached;
                else
                    ++first;
            },
            [&] { ++connected; }));
    while (connected < Sockets)
        std::this_thread::sleep_for(10ms);
    // Clients are dealt to the sockets in turn, and ids start at 1: client 17 listens on socket 1
    // with id 18.
    for (int i = 0; i < Clients; ++i)
        sockets[static_cast<std::size_t>(i % Sockets)]->Send({.Id = i + 1,
                                                              .Token = players[static_cast<std::size_t>(i)].Token,
                                                              .Target = {.Kind = ListenKind::DocumentQuery,
                                                                         .Path = "production-global-inbox",
                                                                         .OrderBy = "expirationTimestamp",
                                                                         .GreaterThan = 0,
                                                                         .LimitToLast = 50}});
    const auto settled = std::chrono::steady_clock::now() + 60s;
    while (first < Clients && std::chrono::steady_clock::now() < settled)
        std::this_thread::sleep_for(10ms);
    // Posting before every listener has its first snapshot would mix the time of subscribing into
    // the measurement.
    ASSERT_EQ(first, Clients);

    PostgresStore tools(database.Connection(), 1);
    const std::int64_t now = node.Clock.UtcNow().ToUnixTimeMilliseconds();
    // Taken before the post, so the figure includes the time of writing the message.
    const auto posted = std::chrono::steady_clock::now();
    OperatorInbox::Post(tools,
                        {fmt::format(R"({{"type":200,"headline":"Hello","expirationTimestamp":{}}})", now + 3600000),
                         "production", std::nullopt, [](int) { return true; }, "hello"},
                        now);
    // The pause is 1 ms here, as it limits how finely the time is measured; after 30 s the count
    // so far is reported.
    while (reached < Clients && std::chrono::steady_clock::now() < posted + 30s)
        std::this_thread::sleep_for(1ms);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - posted).count();
    fmt::print("a global message reached {} of {} listeners in {:.2f} s\n", reached.load(), Clients, seconds);
    EXPECT_EQ(reached, Clients);
}

} // namespace
} // namespace brackwold
