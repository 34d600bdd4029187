#include "backend/protocol/backend_functions.h"
#include "backend/server/beast_streams.h"
#include "backend/server/wire.h"
#include "base/files/temporary_folder.h"
#include "base/memory/allocated_bytes.h"
#include "base/text/url.h"
#include "tests/backend/server/node_process.h"
#include "tests/backend/server/raw_web_sockets.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/socket.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using namespace net_streams;

constexpr std::size_t Mebibyte = 1 << 20;

std::string SavePath(const std::string& userId) {
    return fmt::format("production/cloudSave/{}/Savegame", userId);
}

std::string SaveTarget(const std::string& userId) {
    return fmt::format("{}?verb=Set&path={}", Wire::Database, EscapeUrl(SavePath(userId)));
}

/// A cloud save of exactly `bytes` bytes.
std::string SaveOf(std::size_t bytes) {
    const std::string frame = R"({"Metadata":{"SavegameId":"s1","SavegameVersion":84,"ForceLoad":false},)"
                              R"("SavegameJsonString":""})";
    return fmt::format(R"({{"Metadata":{{"SavegameId":"s1","SavegameVersion":84,"ForceLoad":false}},)"
                       R"("SavegameJsonString":"{}"}})",
                       std::string(bytes - frame.size(), 's'));
}

std::string HeadOf(const std::string& target, const std::string& token, std::size_t length) {
    return fmt::format("POST {} HTTP/1.1\r\nHost: x\r\n{}Content-Length: {}\r\n\r\n", target,
                       token.empty() ? "" : fmt::format("Authorization: Bearer {}\r\n", token), length);
}

/// A connection that has sent a request's head, and perhaps the first of its body.
struct SentHead {
    SentHead(net::io_context& io, int port, const std::string& head, const char* from = "127.0.0.1")
        : Socket(ConnectFrom(io, from, port)) {
        net::write(Socket, net::buffer(head));
        // Reads give up after a while, so that an answer that never comes fails the test rather than hanging it.
        const timeval wait{.tv_sec = 3, .tv_usec = 0};
        setsockopt(Socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    }

    /// The node's answer, or none when it sends none in time.
    std::optional<http::response<http::string_body>> Answer() {
        http::response<http::string_body> answer;
        beast::error_code error;
        http::read(Socket, Buffer, answer, error);
        if (error)
            return std::nullopt;
        return answer;
    }

    tcp::socket Socket;
    beast::flat_buffer Buffer;
};

std::int64_t Series(Node& node, const std::string& name) {
    const std::string metrics = node.Send("GET", std::string(Wire::NodeMetrics), "").Body;
    const std::size_t at = metrics.find("\n" + name + " ");
    return at == std::string::npos ? -1 : std::stoll(metrics.substr(at + name.size() + 2));
}

/// Waits for the node's gauge of body bytes to read the value, and gives what it read last.
std::int64_t AwaitBodyBytes(Node& node, std::int64_t expected) {
    std::int64_t held = -1;
    for (int i = 0; i < 300 && held != expected; ++i) {
        if (i > 0)
            std::this_thread::sleep_for(10ms);
        held = Series(node, "brackwold_body_bytes");
    }
    return held;
}

class RequestBodiesTest : public PostgresTest {};

// A request whose call acts for an account, without a token or with one that names none, is answered from its head:
// its body is never read, and holds nothing of the node meanwhile. One whose call needs no sign-in waits for its body.
TEST_F(RequestBodiesTest, ARequestThatNeedsASignInIsRefusedFromItsHead) {
    Node node(Database(), {});
    const SignInAnswer player = node.SignIn(std::string(42, 'p'));
    const std::string call = fmt::format("{}{}", Wire::CallPrefix, BackendFunctions::UpdateNameFunc);
    const std::string backups = fmt::format("{}?verb=Push&path={}", Wire::Database,
                                            EscapeUrl("production/cloudSave/" + player.UserId + "/Backups"));
    struct Case {
        const char* Name;
        std::string Target;
        std::string Token;
        std::size_t Length;
    };
    const std::vector<Case> cases = {
        {"a save without a token", SaveTarget(player.UserId), "", Mebibyte},
        {"a save with a token of nobody", SaveTarget(player.UserId), "t-forged", Mebibyte},
        {"a backup without a token", backups, "", Mebibyte},
        {"a function's call", call, "", 60000},
        {"a document", fmt::format("{}?path=x", Wire::Document), "t-forged", 60000},
        {"a link", std::string(Wire::Link), "", 60000},
    };
    net::io_context io;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        SentHead head(io, node.Server->Port(), HeadOf(test.Target, test.Token, test.Length));
        const auto answer = head.Answer();
        ASSERT_TRUE(answer) << "no answer to the head alone";
        EXPECT_EQ(answer->result_int(), 401);
        EXPECT_EQ(ParseRecord<Wire::WireError>(answer->body(), Wire::Format).Status,
                  CallableStatusCode::Unauthenticated);
        EXPECT_FALSE(answer->keep_alive());
        EXPECT_EQ(Series(node, "brackwold_body_bytes"), 0);
    }

    // A sign-in needs none: its body is waited for, then answered.
    const std::string signIn = Serialize(SignInRequest{"device", std::string(42, 'q')}, Wire::Format);
    SentHead head(io, node.Server->Port(), HeadOf(std::string(Wire::SignIn), "", signIn.size()));
    EXPECT_EQ(AwaitBodyBytes(node, static_cast<std::int64_t>(signIn.size())), signIn.size());
    net::write(head.Socket, net::buffer(signIn));
    const auto answer = head.Answer();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->result_int(), 200) << answer->body();
    EXPECT_EQ(AwaitBodyBytes(node, 0), 0);
    EXPECT_GE(Series(node, R"(brackwold_calls_total{function="database-Set",status="401"})"), 2);
}

/// The first of a save's body that a client sends with its head: ahead of the slowest pace for a minute, so that the
/// body keeps its room while a test runs.
constexpr std::size_t AheadOfPace = 64 * 1024;

// The bodies under way take their declared length from the node's budget and from their account's share, which holds
// a device or two's saves: one beyond either is refused for now from its head, and once they end their room is free.
TEST_F(RequestBodiesTest, BodiesUnderWayHoldTheNodesBudgetAndAnAccountsShare) {
    ServerSettings settings = Node::SettingsOf(Database(), {});
    settings.MaxBodyMegabytes = 4;
    Node node(settings);
    std::vector<SignInAnswer> players;
    players.reserve(3);
    for (int i = 0; i < 3; ++i)
        players.push_back(node.SignIn(fmt::format("{:02}{}", i, std::string(40, 'p'))));
    net::io_context io;
    const std::string save = SaveOf(Mebibyte);
    const auto sendHead = [&](const SignInAnswer& player) {
        return std::make_unique<SentHead>(io, node.Server->Port(),
                                          HeadOf(SaveTarget(player.UserId), player.Token, Mebibyte) +
                                              save.substr(0, AheadOfPace));
    };

    // Three saves of the largest size from one account fit its share; a fourth does not, until one has ended.
    std::vector<std::unique_ptr<SentHead>> held;
    held.reserve(3);
    for (int i = 0; i < 3; ++i)
        held.push_back(sendHead(players[0]));
    EXPECT_EQ(AwaitBodyBytes(node, 3 * Mebibyte), 3 * Mebibyte);
    const auto beyondShare = sendHead(players[0])->Answer();
    ASSERT_TRUE(beyondShare);
    EXPECT_EQ(beyondShare->result_int(), 429);
    EXPECT_EQ((*beyondShare)[http::field::retry_after], "2");
    EXPECT_EQ(ParseRecord<Wire::WireError>(beyondShare->body(), Wire::Format).Status,
              CallableStatusCode::ResourceExhausted);

    // Another account's takes the node's last mebibyte, and a third's finds none.
    const auto second = sendHead(players[1]);
    EXPECT_EQ(AwaitBodyBytes(node, 4 * Mebibyte), 4 * Mebibyte);
    const auto beyondBudget = sendHead(players[2])->Answer();
    ASSERT_TRUE(beyondBudget);
    EXPECT_EQ(beyondBudget->result_int(), 503);
    EXPECT_EQ((*beyondBudget)[http::field::retry_after], "2");
    EXPECT_EQ(Series(node, R"(brackwold_bodies_refused_total{reason="account"})"), 1);
    EXPECT_EQ(Series(node, R"(brackwold_bodies_refused_total{reason="full"})"), 1);

    // The first account's clients leave halfway; the second's sends its save whole, and the third's goes through.
    held.clear();
    EXPECT_EQ(AwaitBodyBytes(node, Mebibyte), Mebibyte);
    net::write(second->Socket, net::buffer(save.substr(AheadOfPace)));
    const auto saved = second->Answer();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->result_int(), 200) << saved->body();
    EXPECT_EQ(node.Send("POST", SaveTarget(players[2].UserId), players[2].Token, save).Status, 200);
    EXPECT_EQ(AwaitBodyBytes(node, 0), 0);
    const HttpReply read =
        node.Send("POST", fmt::format("{}?verb=Get&path={}", Wire::Database, EscapeUrl(SavePath(players[1].UserId))),
                  players[1].Token);
    EXPECT_EQ(ParseRecord<DatabaseAnswer>(read.Body, Wire::Format).Value, save);
}

// A body that has come too slowly for any real client's holds its room for nothing: the slowest gives it to a body that
// comes, of its account's own when its account's share is held, of any when the node's budget is. One that keeps its
// pace keeps its room, and a body that finds only such bodies is refused for now.
TEST_F(RequestBodiesTest, BodiesThatComeTooSlowlyGiveTheirRoomToThoseThatCome) {
    ServerSettings settings = Node::SettingsOf(Database(), {});
    settings.MaxBodyMegabytes = 4;
    Node node(settings);
    const SignInAnswer stalled = node.SignIn(std::string(42, 's'));
    const SignInAnswer keeping = node.SignIn(std::string(42, 'k'));
    const SignInAnswer another = node.SignIn(std::string(42, 'a'));
    const SignInAnswer coming = node.SignIn(std::string(42, 'c'));
    net::io_context io;
    const auto headOf = [&](const SignInAnswer& player, std::size_t length, const std::string& sent = "") {
        return std::make_unique<SentHead>(io, node.Server->Port(),
                                          HeadOf(SaveTarget(player.UserId), player.Token, length) + sent);
    };

    // A device whose network went as it saved leaves its saves' heads on the node, and they hold its account's share.
    std::vector<std::unique_ptr<SentHead>> stalls;
    stalls.reserve(3);
    for (std::size_t i = 1; i <= 3; ++i) {
        stalls.push_back(headOf(stalled, Mebibyte));
        ASSERT_EQ(AwaitBodyBytes(node, i * Mebibyte), i * Mebibyte) << "the node read its heads in turn";
    }
    EXPECT_EQ(node.Send("POST", SaveTarget(stalled.UserId), stalled.Token, SaveOf(100'000)).Status, 200)
        << "its next save, from the device's new network";
    EXPECT_TRUE(ClosedWithin(stalls[0]->Socket, 1s)) << "the first to stall made room";
    stalls.clear();
    ASSERT_EQ(AwaitBodyBytes(node, 0), 0);

    // Saves that keep their pace hold most of the node's budget, and heads without a sign-in that send nothing the
    // rest.
    const std::string save = SaveOf(Mebibyte);
    const std::string smaller = SaveOf(200'000);
    std::vector<std::unique_ptr<SentHead>> kept;
    kept.reserve(4);
    for (int i = 0; i < 3; ++i)
        kept.push_back(headOf(keeping, save.size(), save.substr(0, AheadOfPace)));
    kept.push_back(headOf(another, smaller.size(), smaller.substr(0, AheadOfPace)));
    const std::size_t keptBytes = 3 * save.size() + smaller.size();
    const std::size_t signIn = 60'000;
    for (std::size_t held = keptBytes; held + signIn <= 4 * Mebibyte; held += signIn)
        stalls.push_back(
            std::make_unique<SentHead>(io, node.Server->Port(), HeadOf(std::string(Wire::SignIn), "", signIn)));
    const std::size_t full = keptBytes + stalls.size() * signIn;
    ASSERT_EQ(AwaitBodyBytes(node, full), full);

    // Another player's save goes through on the room of the slowest. One larger than what the saves that keep their
    // pace leave finds no room once every stalled head has gone, and is told to come again.
    EXPECT_EQ(node.Send("POST", SaveTarget(coming.UserId), coming.Token, SaveOf(500'000)).Status, 200);
    const auto beyond = headOf(coming, Mebibyte)->Answer();
    ASSERT_TRUE(beyond);
    EXPECT_EQ(beyond->result_int(), 503);
    int closed = 0;
    for (const std::unique_ptr<SentHead>& head : stalls)
        closed += ClosedWithin(head->Socket, 1s) ? 1 : 0;
    EXPECT_EQ(closed, std::ssize(stalls)) << "stalled heads closed";
    EXPECT_EQ(AwaitBodyBytes(node, keptBytes), keptBytes);

    for (std::size_t k = 0; k < kept.size(); ++k) {
        const std::string& body = k < 3 ? save : smaller;
        net::write(kept[k]->Socket, net::buffer(body.substr(AheadOfPace)));
        const auto answer = kept[k]->Answer();
        ASSERT_TRUE(answer) << "a save that kept its pace went";
        EXPECT_EQ(answer->result_int(), 200) << answer->body();
    }
}

// A body costs the node what has come of it, not what its head declares: 200 accounts that each begin a save of a
// mebibyte and send a sixteenth of it take a few tens of megabytes of the node's memory, where the whole of what they
// declared would be 200; a thousand sign-ins' heads that declare the most a call may send and send nothing more take
// a few kilobytes each, where what they declared would be 64 MB.
TEST_F(RequestBodiesTest, ABodyTakesTheMemoryOfWhatHasCome) {
    const TemporaryFolder folder;
    const std::string settingsPath = (folder.Path() / "server.json").string();
    WriteSettings(settingsPath, Database());
    NodeProcess node(settingsPath);
    const std::vector<SignInAnswer> players = node.SignInDevices(200, 'm');
    const std::int64_t before = node.ResidentKilobytes();

    net::io_context io;
    const std::string save = SaveOf(Mebibyte);
    std::vector<std::unique_ptr<SentHead>> heads;
    heads.reserve(players.size());
    for (const SignInAnswer& player : players)
        heads.push_back(std::make_unique<SentHead>(io, std::stoi(node.Url.Port),
                                                   HeadOf(SaveTarget(player.UserId), player.Token, Mebibyte) +
                                                       save.substr(0, Mebibyte / 16)));
    // Until the node has read what they sent.
    std::this_thread::sleep_for(1s);
    const std::int64_t waiting = node.ResidentKilobytes();
    EXPECT_LT(waiting - before, 64 * 1024) << "kB, from " << before << " kB";

    // Those that send the rest are answered.
    for (int i = 0; i < 4; ++i) {
        net::write(heads[i]->Socket, net::buffer(save.substr(Mebibyte / 16)));
        const auto answer = heads[i]->Answer();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->result_int(), 200) << answer->body();
    }
    heads.clear();

    const std::int64_t beforeSignIns = node.ResidentKilobytes();
    const std::array<const char*, 4> addresses = {"127.0.3.1", "127.0.3.2", "127.0.3.3", "127.0.3.4"};
    heads.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        heads.push_back(std::make_unique<SentHead>(io, std::stoi(node.Url.Port),
                                                   HeadOf(std::string(Wire::SignIn), "", 64 * 1024),
                                                   addresses[static_cast<std::size_t>(i) % addresses.size()]));
    std::this_thread::sleep_for(1s);
    const std::int64_t signInsWaiting = node.ResidentKilobytes();
    EXPECT_LT(signInsWaiting - beforeSignIns, 24 * 1024) << "kB, from " << beforeSignIns << " kB";
}

/// The bytes that this process's live allocations hold, as the build's allocator counts them.
std::size_t Allocated() {
    return AllocatedBytes();
}

// A WebSocket's message takes what has come of it, not what its frame's head declares: 200 sockets that each begin a
// listener's message of 60,000 bytes and send a hundred of them add some hundreds of kilobytes, not twelve megabytes.
TEST_F(RequestBodiesTest, AWebSocketsMessageTakesTheMemoryOfWhatHasCome) {
    Node node(Database(), {});
    net::io_context io;
    std::vector<std::unique_ptr<RawWebSocket>> sockets;
    sockets.reserve(200);
    for (int i = 0; i < 200; ++i)
        sockets.push_back(UpgradeFrom(io, "127.0.0.1", node.Server->Port()));
    std::this_thread::sleep_for(200ms);
    const std::size_t upgraded = Allocated();

    // A text frame, masked with a key of zeros, that declares 60,000 bytes.
    std::string frame = {'\x81', '\xfe', '\xea', '\x60', 0, 0, 0, 0};
    frame += R"({"Op":"Listen","Id":1,"Token":")" + std::string(100, 't');
    for (const auto& socket : sockets)
        net::write(socket->next_layer(), net::buffer(frame));
    std::this_thread::sleep_for(500ms);
    const std::size_t begun = Allocated();
    EXPECT_LT(begun - std::min(begun, upgraded), 3 * Mebibyte) << "bytes, from " << upgraded;
}

// The node's own client takes what has come of an answer, not what its head declares: an answer that declares 32 MB
// and sends a kilobyte of them before it ends takes no 32 MB while it is read.
TEST(AnswerBodiesTest, TheNodesClientTakesTheMemoryOfWhatHasComeOfAnAnswer) {
    net::io_context io;
    tcp::acceptor acceptor(io, {net::ip::make_address("127.0.0.1"), 0});
    std::thread node([&] {
        tcp::socket socket = acceptor.accept();
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::read(socket, buffer, request);
        net::write(socket, net::buffer("HTTP/1.1 200 OK\r\nContent-Length: 33554432\r\n\r\n" + std::string(1024, 'a')));
        std::this_thread::sleep_for(1s);
    });
    HttpClientConnection client(
        BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", acceptor.local_endpoint().port())));
    const std::size_t before = Allocated();
    std::size_t reading = 0;
    std::thread watcher([&] {
        std::this_thread::sleep_for(500ms);
        reading = Allocated();
    });
    EXPECT_THROW(client.Send("GET", "/", "", "", 5s), FunctionsError);
    watcher.join();
    node.join();
    EXPECT_LT(reading - std::min(reading, before), Mebibyte) << "bytes, from " << before;
}

} // namespace
} // namespace brackwold
