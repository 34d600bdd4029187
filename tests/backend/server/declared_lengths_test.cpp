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
        {"a link", std::string(Wire::Link), "", 3000},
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

    // A sign-in needs none: its body is waited for, then answered. It is a few hundred bytes, and one that declares a
    // call's 64 KB is refused from its head as too large.
    SentHead large(io, node.Server->Port(), HeadOf(std::string(Wire::SignIn), "", 64 * 1024));
    const auto tooLarge = large.Answer();
    ASSERT_TRUE(tooLarge) << "no answer to a sign-in's head of 64 KB";
    EXPECT_EQ(tooLarge->result_int(), 413);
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

/// The room that a body of `length` holds once `came` of it has come at once with its head: its first piece, or the
/// length halved while that still holds what came and a byte more.
std::size_t RoomOf(std::size_t came, std::size_t length) {
    std::size_t room = length;
    while ((room + 1) / 2 >= came + 1 && room > 4096)
        room = (room + 1) / 2;
    return std::max<std::size_t>(room, std::min<std::size_t>(length, 4096));
}

/// Heads of saves of `length` that each send so much of their body at once, and hold the rest, from the address.
struct HeldSaves {
    HeldSaves(net::io_context& io, int port, const SignInAnswer& player, int count, std::size_t sent,
              std::size_t length, const char* from = "127.0.0.1")
        : Save(SaveOf(length)), Sent(sent) {
        for (int i = 0; i < count; ++i)
            Heads.push_back(std::make_unique<SentHead>(
                io, port, HeadOf(SaveTarget(player.UserId), player.Token, length) + Save.substr(0, sent), from));
    }

    /// Sends the rest of each whose connection the node has not closed, and counts those answered 200.
    int Finish() {
        int saved = 0;
        for (const std::unique_ptr<SentHead>& head : Heads) {
            beast::error_code error;
            net::write(head->Socket, net::buffer(Save.substr(Sent)), error);
            const auto answer = error ? std::nullopt : head->Answer();
            saved += answer && answer->result_int() == 200 ? 1 : 0;
        }
        return saved;
    }

    /// How many the node has closed.
    int Closed() {
        int closed = 0;
        for (const std::unique_ptr<SentHead>& head : Heads) {
            closed += ClosedWithin(head->Socket, 200ms) ? 1 : 0;
            head->Socket.non_blocking(false);
        }
        return closed;
    }

    std::string Save;
    std::size_t Sent;
    std::vector<std::unique_ptr<SentHead>> Heads;
};

// A body holds room in the node's budget for what has come of it, not for what its head declares, and takes more as
// more comes; an account's bodies hold at most its share. One that finds a bound held takes its room from a body under
// the same bound that has done less for its time, whatever its rate, and is refused for now when none has.
TEST_F(RequestBodiesTest, ABodyHoldsWhatHasComeOfItAndTheBodiesThatDidLeastForTheirTimeGiveWay) {
    ServerSettings settings = Node::SettingsOf(Database(), {});
    settings.MaxBodyMegabytes = 1;
    Node node(settings);
    const SignInAnswer holding = node.SignIn(std::string(42, 'h'));
    const SignInAnswer coming = node.SignIn(std::string(42, 'c'));
    net::io_context io;
    const int port = node.Server->Port();

    // Saves that declare a mebibyte each and send a little of it hold the room of what came, however many they are;
    // beside them another player's save goes through whole.
    {
        HeldSaves few(io, port, holding, 8, 8 * 1024, Mebibyte);
        ASSERT_EQ(AwaitBodyBytes(node, 8 * RoomOf(8 * 1024, Mebibyte)), 8 * RoomOf(8 * 1024, Mebibyte));
        EXPECT_EQ(node.Send("POST", SaveTarget(coming.UserId), coming.Token, SaveOf(400'000)).Status, 200);
        EXPECT_EQ(few.Closed(), 0);
    }
    ASSERT_EQ(AwaitBodyBytes(node, 0), 0);

    // Saves of a quarter of the budget, most of each far ahead of the least rate, fill it. Once they have had their
    // moment, a save that comes at once has done more for its time and takes the room it needs from them; a body that
    // comes more slowly than they do takes none, and is refused for now.
    const std::size_t quarter = Mebibyte / 4;
    const std::size_t most = 200 * 1024;
    HeldSaves older(io, port, holding, 4, most, quarter);
    ASSERT_EQ(AwaitBodyBytes(node, Mebibyte), Mebibyte);
    std::this_thread::sleep_for(500ms);
    EXPECT_EQ(node.Send("POST", SaveTarget(coming.UserId), coming.Token, SaveOf(450'000)).Status, 200);
    EXPECT_EQ(older.Closed(), 2) << "the two that did least made room";
    HeldSaves newer(io, port, holding, 2, most, quarter);
    ASSERT_EQ(AwaitBodyBytes(node, Mebibyte), Mebibyte);
    HeldSaves trickle(io, port, coming, 1, 8 * 1024, quarter);
    const auto refused = trickle.Heads[0]->Answer();
    ASSERT_TRUE(refused) << "a slower body took the room of those that came faster";
    EXPECT_EQ(refused->result_int(), 503);
    EXPECT_EQ((*refused)[http::field::retry_after], "2");
    EXPECT_EQ(older.Closed() + newer.Closed(), 2);
    EXPECT_EQ(older.Finish() + newer.Finish(), 4) << "those that kept their room were saved";
    EXPECT_EQ(Series(node, R"(brackwold_bodies_refused_total{reason="full"})"), 1);
    ASSERT_EQ(AwaitBodyBytes(node, 0), 0);

    // An account's share: another account's saves of the largest size, sent nearly whole, hold it; one more that comes
    // more slowly than they did is refused for its account, and the other account's save is not.
    settings.MaxBodyMegabytes = 8;
    Node larger(settings);
    const SignInAnswer sharing = larger.SignIn(std::string(42, 's'));
    const SignInAnswer other = larger.SignIn(std::string(42, 'o'));
    HeldSaves share(io, larger.Server->Port(), sharing, 3, Mebibyte - 1024, Mebibyte);
    ASSERT_EQ(AwaitBodyBytes(larger, 3 * Mebibyte), 3 * Mebibyte);
    HeldSaves beyond(io, larger.Server->Port(), sharing, 1, 8 * 1024, Mebibyte);
    const auto beyondShare = beyond.Heads[0]->Answer();
    ASSERT_TRUE(beyondShare);
    EXPECT_EQ(beyondShare->result_int(), 429);
    EXPECT_EQ(ParseRecord<Wire::WireError>(beyondShare->body(), Wire::Format).Status,
              CallableStatusCode::ResourceExhausted);
    EXPECT_EQ(larger.Send("POST", SaveTarget(other.UserId), other.Token, SaveOf(Mebibyte)).Status, 200);
    EXPECT_EQ(share.Finish(), 3);
    EXPECT_EQ(Series(larger, R"(brackwold_bodies_refused_total{reason="account"})"), 1);
    const HttpReply read = larger.Send(
        "POST", fmt::format("{}?verb=Get&path={}", Wire::Database, EscapeUrl(SavePath(sharing.UserId))), sharing.Token);
    EXPECT_EQ(ParseRecord<DatabaseAnswer>(read.Body, Wire::Format).Value, share.Save);
}

// Where the node's budget is held, the bodies of an address that holds more than its share make room first, however
// fast they come: a few addresses cannot keep it from the players of others.
TEST_F(RequestBodiesTest, AFewAddressesCannotKeepTheBudgetForBodiesFromTheRest) {
    ServerSettings settings = Node::SettingsOf(Database(), {});
    settings.MaxBodyMegabytes = 1;
    Node node(settings);
    const SignInAnswer holding = node.SignIn(std::string(42, 'h'));
    const SignInAnswer player = node.SignIn(std::string(42, 'p'));
    net::io_context io;
    const std::size_t quarter = Mebibyte / 4;
    HeldSaves fast(io, node.Server->Port(), holding, 4, 200 * 1024, quarter, "127.0.7.1");
    ASSERT_EQ(AwaitBodyBytes(node, Mebibyte), Mebibyte);
    std::this_thread::sleep_for(500ms);
    // A player's save from another address, more slowly than they come.
    HeldSaves slow(io, node.Server->Port(), player, 1, 8 * 1024, quarter, "127.0.7.2");
    EXPECT_EQ(fast.Closed(), 1) << "the address that held the budget made room";
    EXPECT_EQ(slow.Finish(), 1);
    EXPECT_EQ(fast.Finish(), 3);
}

/// Heads of a call that needs no sign-in, each declaring 64 KB and sending `sent` of it at once, from the addresses
/// in turn.
struct HeldCalls {
    HeldCalls(net::io_context& io, int port, int count, std::size_t sent, const std::vector<std::string>& from) {
        const std::string call = fmt::format("{}{}", Wire::CallPrefix, BackendFunctions::RetrieveServerSettings);
        for (int i = 0; i < count; ++i)
            Heads.push_back(std::make_unique<SentHead>(io, port, HeadOf(call, "", 64 * 1024) + std::string(sent, ' '),
                                                       from[static_cast<std::size_t>(i) % from.size()].c_str()));
    }

    /// How many the node has closed, a moment after it was to have closed them.
    int Closed() {
        std::this_thread::sleep_for(200ms);
        int closed = 0;
        for (const std::unique_ptr<SentHead>& head : Heads)
            closed += ClosedWithin(head->Socket, 1ms) ? 1 : 0;
        return closed;
    }

    std::vector<std::unique_ptr<SentHead>> Heads;
};

std::vector<std::string> Addresses(const std::string& prefix, int count) {
    std::vector<std::string> addresses;
    for (int i = 1; i <= count; ++i)
        addresses.push_back(fmt::format("{}{}", prefix, i));
    return addresses;
}

// Of many more bodies than are weighed for one choice, those that did least for their time give way to a save that
// comes at once, and none that did more, though they began first; where an address holds more than its share, its
// bodies give way first, faster though they are, until it holds no more than its share.
TEST_F(RequestBodiesTest, OfManyBodiesThoseThatDidLeastGiveWayAndThoseOfAnAddressBeyondItsShareFirst) {
    ServerSettings settings = Node::SettingsOf(Database(), {});
    settings.MaxBodyMegabytes = 1;
    const std::int64_t piece = 4096;
    net::io_context io;
    {
        // 300 first pieces hold 1.2 MB of the budget of 1 MB; a save of 120 KB needs some seventy of them.
        Node node(settings);
        const SignInAnswer player = node.SignIn(std::string(42, 'p'));
        const std::vector<std::string> shared = Addresses("127.0.9.", 3);
        HeldCalls fast(io, node.Server->Port(), 150, 3000, shared);
        HeldCalls slow(io, node.Server->Port(), 150, 100, shared);
        ASSERT_EQ(AwaitBodyBytes(node, 300 * piece), 300 * piece);
        std::this_thread::sleep_for(400ms);
        EXPECT_EQ(node.Send("POST", SaveTarget(player.UserId), player.Token, SaveOf(120'000)).Status, 200);
        EXPECT_EQ(fast.Closed(), 0) << "bodies that did thirty times more gave way";
        EXPECT_GE(slow.Closed(), 70);
    }
    {
        // One address's 48 first pieces hold 192 KB, past its eighth of 128 KB; 60 others' four each hold 16 KB.
        Node node(settings);
        const SignInAnswer player = node.SignIn(std::string(42, 'p'));
        HeldCalls beyond(io, node.Server->Port(), 48, 3000, {"127.0.10.1"});
        HeldCalls within(io, node.Server->Port(), 240, 100, Addresses("127.0.11.", 60));
        ASSERT_EQ(AwaitBodyBytes(node, 288 * piece), 288 * piece);
        std::this_thread::sleep_for(400ms);
        EXPECT_EQ(node.Send("POST", SaveTarget(player.UserId), player.Token, SaveOf(120'000)).Status, 200);
        EXPECT_EQ(beyond.Closed(), 16) << "the address beyond its share gave way until it held its share";
        EXPECT_GE(within.Closed(), 40);
    }
}

// A body costs the node what has come of it, not what its head declares: 200 accounts that each begin a save of a
// mebibyte and send a sixteenth of it take a few tens of megabytes of the node's memory, where the whole of what they
// declared would be 200; a thousand heads of a call that needs no sign-in, each declaring the most a call may send and
// sending nothing more, take a few kilobytes each, where what they declared would be 64 MB.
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
    const std::string call = fmt::format("{}{}", Wire::CallPrefix, BackendFunctions::RetrieveServerSettings);
    const std::array<const char*, 4> addresses = {"127.0.3.1", "127.0.3.2", "127.0.3.3", "127.0.3.4"};
    heads.reserve(1000);
    for (int i = 0; i < 1000; ++i)
        heads.push_back(std::make_unique<SentHead>(io, std::stoi(node.Url.Port), HeadOf(call, "", 64 * 1024),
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
