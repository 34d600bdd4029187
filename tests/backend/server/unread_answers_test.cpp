#include "backend/json_scan.h"
#include "backend/server/beast_streams.h"
#include "backend/server/wire.h"
#include "base/files/temporary_folder.h"
#include "base/text/url.h"
#include "tests/backend/server/node_process.h"
#include "tests/backend/server/raw_web_sockets.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using namespace net_streams;

/// A cloud save of some 900 KB, as a late game's grows at most.
std::string LargeSave() {
    return fmt::format(R"({{"Metadata":{{"SavegameId":"s1","SavegameVersion":84,"ForceLoad":false}},)"
                       R"("SavegameJsonString":"{}"}})",
                       std::string(900 * 1024, 's'));
}

std::string SavePath(const std::string& userId) {
    return fmt::format("production/cloudSave/{}/Savegame", userId);
}

std::string ReadTarget(const std::string& userId) {
    return fmt::format("{}?verb=Get&path={}", Wire::Database, EscapeUrl(SavePath(userId)));
}

std::string WriteTarget(const std::string& userId) {
    return fmt::format("{}?verb=Set&path={}", Wire::Database, EscapeUrl(SavePath(userId)));
}

/// A socket from the address with a receive buffer of a few kilobytes, as a client that means to read slowly or never
/// sets it: what the node writes to it and it does not read stays on the node's side. The node's socket's own buffers
/// are as large over the loopback as they grow over a network for a client that read fast before it stopped.
tcp::socket SmallWindowFrom(net::io_context& io, const char* from, int port) {
    tcp::socket socket(io);
    socket.open(tcp::v4());
    // Before the connection, which agrees its window.
    const int small = 4096;
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    socket.bind({net::ip::make_address(from), 0});
    socket.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(port)});
    return socket;
}

/// What the kernel holds for the sockets of the node's port, not yet sent or not yet acknowledged: their send queues,
/// as the system lists its TCP sockets.
std::size_t KernelHeldFor(const std::string& port) {
    std::size_t held = 0;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream file(table);
        std::string line;
        std::getline(file, line);
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string slot;
            std::string local;
            std::string remote;
            std::string state;
            std::string queues;
            fields >> slot >> local >> remote >> state >> queues;
            // 0A: a listening socket, whose queues are its connections.
            if (std::stoul(local.substr(local.find(':') + 1), nullptr, 16) == std::stoul(port) && state != "0A")
                held += std::stoul(queues.substr(0, queues.find(':')), nullptr, 16);
        }
    }
    return held;
}

/// A connection from the address with a small window (SmallWindowFrom) that has asked for the player's save.
struct Reader {
    Reader(net::io_context& io, const char* from, int port, const SignInAnswer& player)
        : Socket(SmallWindowFrom(io, from, port)) {
        net::write(Socket, net::buffer(fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer {}\r\n"
                                                   "Content-Length: 0\r\n\r\n",
                                                   ReadTarget(player.UserId), player.Token)));
    }

    /// Reads the answer whole, taking at most `bytesPerSecond`; none when the node ends it first.
    std::optional<http::response<http::string_body>> Read(std::size_t bytesPerSecond) {
        std::string received;
        std::array<char, 4096> piece{};
        const auto start = std::chrono::steady_clock::now();
        http::response_parser<http::string_body> parser;
        parser.body_limit(16 << 20);
        beast::error_code error;
        while (!parser.is_done()) {
            const std::size_t read = Socket.read_some(net::buffer(piece), error);
            if (error)
                return std::nullopt;
            received.append(piece.data(), read);
            std::size_t used = 0;
            do {
                used = parser.put(net::buffer(received), error);
                received.erase(0, used);
            } while (!error && used > 0 && !parser.is_done());
            if (error && error != http::error::need_more)
                return std::nullopt;
            std::this_thread::sleep_until(
                start + std::chrono::milliseconds((parser.get().body().size() + 1) * 1000 / bytesPerSecond));
        }
        return parser.release();
    }

    tcp::socket Socket;
};

std::int64_t Series(const std::string& metrics, const std::string& name) {
    const std::size_t at = metrics.find("\n" + name + " ");
    return at == std::string::npos ? -1 : std::stoll(metrics.substr(at + name.size() + 2));
}

/// Whether the node's process holds what its allocator keeps and no more. AddressSanitizer's allocator keeps what is
/// freed in quarantine and in its threads' caches, which the process's memory counts as held; the node's own count of
/// its answers' bytes tells what they hold in that build too, and CI runs this test again in a build without the
/// sanitizers, whose node gives back what it frees.
#if __has_feature(address_sanitizer)
constexpr bool ProcessMemoryIsWeighed = false;
#else
constexpr bool ProcessMemoryIsWeighed = true;
#endif

class UnreadAnswersTest : public PostgresTest {};

// One account asks for its 900 KB save on 200 connections from four addresses, and none of them reads: the node holds
// a player's share of those answers and refuses the rest for now, and once they have gone its memory is back.
TEST_F(UnreadAnswersTest, AnswersThatNoClientReadsHoldAShareOfTheNodesMemory) {
    const TemporaryFolder folder;
    const std::string settingsPath = (folder.Path() / "server.json").string();
    WriteSettings(settingsPath, Database());
    NodeProcess node(settingsPath);
    HttpClientConnection client(node.Url);
    const HttpReply signedIn =
        client.Send("POST", Wire::SignIn, "", Serialize(SignInRequest{"device", std::string(42, 'u')}, Wire::Format));
    ASSERT_EQ(signedIn.Status, 200) << signedIn.Body;
    const auto player = ParseRecord<SignInAnswer>(signedIn.Body, Wire::Format);
    const std::string save = LargeSave();
    ASSERT_EQ(client.Send("POST", WriteTarget(player.UserId), player.Token, save).Status, 200);
    // The node's own first large answer, so that what it keeps for the next does not count against it.
    ASSERT_EQ(client.Send("POST", ReadTarget(player.UserId), player.Token, "").Status, 200);
    const std::int64_t before = node.ResidentKilobytes();

    net::io_context io;
    std::vector<std::unique_ptr<Reader>> readers;
    for (int i = 0; i < 200; ++i) {
        const std::array<const char*, 4> addresses = {"127.0.0.21", "127.0.0.22", "127.0.0.23", "127.0.0.24"};
        readers.push_back(std::make_unique<Reader>(io, addresses[i % 4], std::stoi(node.Url.Port), player));
    }
    // Each is answered: with the save, or refused for now, most before the node has made their answers.
    const auto answered = [&] {
        const std::string metrics = client.Send("GET", std::string(Wire::NodeMetrics), "", "").Body;
        return Series(metrics, R"(brackwold_calls_total{function="database-Get",status="200"})") +
               std::max<std::int64_t>(
                   0, Series(metrics, R"(brackwold_calls_total{function="database-Get",status="429"})"));
    };
    for (int i = 0; i < 500 && answered() < 201; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(answered(), 201);
    // What they do not read waits in the node, where its budget counts it: the kernel holds little of it.
    const std::size_t inKernel = KernelHeldFor(node.Url.Port);
    EXPECT_LT(inKernel, 1u << 20) << "bytes unsent in the node's sockets";
    const std::int64_t waiting = node.ResidentKilobytes();
    if (ProcessMemoryIsWeighed)
        EXPECT_LT(waiting - before, 32 * 1024) << "kB held, from " << before << " kB";
    const std::string metrics = client.Send("GET", std::string(Wire::NodeMetrics), "", "").Body;
    EXPECT_GT(Series(metrics, R"(brackwold_answers_refused_total{reason="account"})"), 190);
    EXPECT_LE(Series(metrics, "brackwold_answer_bytes"), 5 << 20);

    // Gone, they give their memory back, though the node does nothing more.
    readers.clear();
    std::int64_t held = -1;
    for (int i = 0; i < 300 && held != 0; ++i) {
        held = Series(client.Send("GET", std::string(Wire::NodeMetrics), "", "").Body, "brackwold_answer_bytes");
        if (held != 0)
            std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(held, 0);
    if (!ProcessMemoryIsWeighed)
        return;
    std::int64_t after = node.ResidentKilobytes();
    for (int i = 0; i < 300 && after - before > 16 * 1024; ++i) {
        std::this_thread::sleep_for(100ms);
        after = node.ResidentKilobytes();
    }
    EXPECT_LT(after - before, 16 * 1024) << "kB kept after, from " << before << " kB";
}

// An answer is ended once its client reads it too slowly to be a real one's, after a grace, and not before: one read at
// five times the least rate arrives whole, though it takes longer than a request has to arrive. Meanwhile the answers
// being written hold the node's budget, and another player's read is refused for now, until the slow one has gone.
TEST_F(UnreadAnswersTest, AnAnswerReadTooSlowlyEndsAndOneReadAtASlowNetworksRateArrives) {
    ServerSettings settings = Node::SettingsOf(Database(), {});
    settings.MaxAnswerMegabytes = 2;
    const HttpTimeouts timeouts{.Transfer = 1s, .ReadGrace = 1s, .LeastReadBytesPerSecond = 100 * 1024};
    Node node(settings, {}, timeouts);
    const SignInAnswer player = node.SignIn(std::string(42, 'a'));
    const SignInAnswer other = node.SignIn(std::string(42, 'b'));
    const std::string save = LargeSave();
    for (const SignInAnswer& account : {player, other})
        ASSERT_EQ(node.Send("POST", WriteTarget(account.UserId), account.Token, save).Status, 200);
    const auto series = [&](const std::string& name) {
        return Series(node.Send("GET", std::string(Wire::NodeMetrics), "", "").Body, name);
    };

    net::io_context io;
    Reader never(io, "127.0.0.31", node.Server->Port(), player);
    Reader slow(io, "127.0.0.32", node.Server->Port(), player);
    for (int i = 0; i < 300 && series("brackwold_answer_bytes") < (1 << 20); ++i)
        std::this_thread::sleep_for(10ms);
    auto slowly = std::async(std::launch::async, [&] { return slow.Read(500 * 1024); });
    for (int i = 0; i < 300 && series("brackwold_answer_bytes") < 2 * (900 << 10); ++i)
        std::this_thread::sleep_for(10ms);

    // The node's budget holds two such answers: the other player's is refused for now.
    Reader refused(io, "127.0.0.33", node.Server->Port(), other);
    const auto refusal = refused.Read(1 << 30);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->result_int(), 503);
    EXPECT_EQ((*refusal)[http::field::retry_after], "5");
    EXPECT_EQ(ParseRecord<Wire::WireError>(refusal->body(), Wire::Format).Status, CallableStatusCode::Unavailable);

    const auto read = slowly.get();
    ASSERT_TRUE(read) << "the answer read at a slow network's rate was ended";
    EXPECT_EQ(ParseRecord<DatabaseAnswer>(read->body(), Wire::Format).Value, save);
    // The one that reads nothing is ended, and its room is free: the other player's read goes through.
    for (int i = 0; i < 500 && series("brackwold_answer_bytes") > 0; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(series("brackwold_answer_bytes"), 0);
    EXPECT_EQ(series("brackwold_slow_readers_ended_total"), 1);
    const HttpReply after = node.Send("POST", ReadTarget(other.UserId), other.Token, "");
    ASSERT_EQ(after.Status, 200);
    EXPECT_EQ(ParseRecord<DatabaseAnswer>(after.Body, Wire::Format).Value, save);
}

// A WebSocket whose client reads none of its listener's snapshots is ended as an answer is, after the grace, and the
// listener and what waited for it go; one that reads gets its snapshot whole.
TEST_F(UnreadAnswersTest, AWebSocketThatDoesNotReadItsSnapshotsEnds) {
    const HttpTimeouts timeouts{.ReadGrace = 1s, .LeastReadBytesPerSecond = 100 * 1024};
    Node node(Node::SettingsOf(Database(), {}), {}, timeouts);
    const SignInAnswer player = node.SignIn(std::string(42, 'w'));
    const std::string save = LargeSave();
    ASSERT_EQ(node.Send("POST", WriteTarget(player.UserId), player.Token, save).Status, 200);
    const auto series = [&](const std::string& name) {
        return Series(node.Send("GET", std::string(Wire::NodeMetrics), "", "").Body, name);
    };
    const Wire::ListenMessage listen{
        .Id = 1, .Token = player.Token, .Target = {.Kind = ListenKind::DatabasePath, .Path = SavePath(player.UserId)}};

    net::io_context io;
    RawWebSocket silent(SmallWindowFrom(io, "127.0.0.51", node.Server->Port()));
    silent.handshake("127.0.0.1", std::string(Wire::Listen));
    silent.write(net::buffer(Serialize(listen, Wire::Format)));
    RawWebSocket reading(SmallWindowFrom(io, "127.0.0.52", node.Server->Port()));
    reading.handshake("127.0.0.1", std::string(Wire::Listen));
    const Wire::SnapshotMessage snapshot = ListenOn(reading, listen);
    EXPECT_EQ(snapshot.Json, save);

    for (int i = 0; i < 600 && series("brackwold_listeners") > 1; ++i)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(series("brackwold_listeners"), 1);
    EXPECT_EQ(series("brackwold_slow_readers_ended_total"), 1);
    EXPECT_EQ(series("brackwold_websockets"), 1);
}

// What a WebSocket's client leaves unread holds room among the answers being written, as an answer does: one account's
// two sockets that listen to its save and read nothing hold each encoding once, and once its writes have filled the
// account's share a socket whose next snapshot finds no room ends, though its grace has not, and what waited for it
// goes. Each socket's first snapshot is its own: the first to end gives that back, and the other may then find room for
// the same change and stay, holding no more than the share. Another player who reads gets every snapshot meanwhile.
TEST_F(UnreadAnswersTest, AWebSocketsUnreadSnapshotsHoldTheirAccountsShareAndNoMore) {
    const ServerSettings settings = Node::SettingsOf(Database(), {});
    Node node(settings, {}, {.ReadGrace = 30s});
    const SignInAnswer silentPlayer = node.SignIn(std::string(42, 'x'));
    const SignInAnswer player = node.SignIn(std::string(42, 'y'));
    const auto saveOf = [](int version) {
        std::string save = LargeSave();
        save[save.size() - 3] = static_cast<char>('a' + version);
        return save;
    };
    for (const SignInAnswer& account : {silentPlayer, player})
        ASSERT_EQ(node.Send("POST", WriteTarget(account.UserId), account.Token, saveOf(0)).Status, 200);
    const auto series = [&](const std::string& name) {
        return Series(node.Send("GET", std::string(Wire::NodeMetrics), "", "").Body, name);
    };
    const auto awaitSeries = [&](const std::string& name, auto done) {
        for (int i = 0; i < 500 && !done(series(name)); ++i)
            std::this_thread::sleep_for(10ms);
        return series(name);
    };
    const auto listenTo = [](const SignInAnswer& account) {
        return Wire::ListenMessage{.Id = 1,
                                   .Token = account.Token,
                                   .Target = {.Kind = ListenKind::DatabasePath, .Path = SavePath(account.UserId)}};
    };

    net::io_context io;
    std::vector<std::unique_ptr<RawWebSocket>> silent;
    for (const char* from : {"127.0.0.61", "127.0.0.62"}) {
        silent.push_back(std::make_unique<RawWebSocket>(SmallWindowFrom(io, from, node.Server->Port())));
        silent.back()->handshake("127.0.0.1", std::string(Wire::Listen));
        silent.back()->write(net::buffer(Serialize(listenTo(silentPlayer), Wire::Format)));
    }
    const std::unique_ptr<RawWebSocket> reading = UpgradeFrom(io, "127.0.0.63", node.Server->Port());
    EXPECT_EQ(ListenOn(*reading, listenTo(player)).Json, saveOf(0));
    const auto readNext = [&] {
        beast::flat_buffer buffer;
        reading->read(buffer);
        return ParseRecord<Wire::SnapshotMessage>(beast::buffers_to_string(buffer.data()), Wire::Format).Json;
    };

    // A change's snapshot is encoded once for both silent sockets, and counts once.
    const auto encoding = static_cast<std::int64_t>(JsonScan::Quote(saveOf(0)).size());
    awaitSeries("brackwold_listeners", [](std::int64_t listeners) { return listeners == 3; });
    const std::int64_t first =
        awaitSeries("brackwold_answer_bytes", [&](std::int64_t bytes) { return bytes >= encoding; });
    EXPECT_GE(first, encoding);
    ASSERT_EQ(node.Send("POST", WriteTarget(silentPlayer.UserId), silentPlayer.Token, saveOf(1)).Status, 200);
    EXPECT_EQ(awaitSeries("brackwold_answer_bytes", [&](std::int64_t bytes) { return bytes > first; }),
              first + encoding);

    // Past the account's share of 4 MB, its sockets end; the reading player's snapshots all arrive, whole and in order.
    // A listener may hear its path's last snapshot again (a change heard twice, a resend after a lost channel), which
    // its client takes as it took it before.
    std::optional<std::string> heard = saveOf(0);
    for (int version = 2; version < 6; ++version) {
        const HttpReply written =
            node.Send("POST", WriteTarget(silentPlayer.UserId), silentPlayer.Token, saveOf(version));
        EXPECT_TRUE(written.Status == 200 || written.Status == 429) << written.Status;
        ASSERT_EQ(node.Send("POST", WriteTarget(player.UserId), player.Token, saveOf(version)).Status, 200);
        const std::optional<std::string> before = std::exchange(heard, readNext());
        for (int again = 0; again < 3 && heard == before; ++again)
            heard = readNext();
        EXPECT_EQ(heard, saveOf(version));
    }
    const std::string endedForShare = R"(brackwold_websockets_ended_for_answers_total{reason="account"})";
    std::int64_t ended = 0;
    std::int64_t open = 0;
    for (int i = 0; i < 500 && (ended < 1 || open + ended != 3); ++i) {
        std::this_thread::sleep_for(10ms);
        ended = series(endedForShare);
        open = series("brackwold_websockets");
    }
    EXPECT_GE(ended, 1);
    EXPECT_EQ(open + ended, 3);
    EXPECT_LE(series("brackwold_answer_bytes"), static_cast<std::int64_t>(AccountAnswerBytes(settings)));
    EXPECT_EQ(series("brackwold_slow_readers_ended_total"), 0);
    // One that stayed gives back what it held as its client goes.
    silent.clear();
    EXPECT_EQ(awaitSeries("brackwold_answer_bytes", [](std::int64_t bytes) { return bytes == 0; }), 0);
    EXPECT_EQ(awaitSeries("brackwold_listeners", [](std::int64_t listeners) { return listeners == 1; }), 1);
}

// A client that sends messages and reads none of their answers has no more of them read once the node holds a few of
// its answers: what it sends then waits in its own socket, not in the node, where a byte's message cost some forty.
TEST_F(UnreadAnswersTest, AWebSocketThatReadsNoAnswersHasNoMoreOfItsMessagesRead) {
    Node node(Node::SettingsOf(Database(), {}));
    net::io_context io;
    RawWebSocket flooding(SmallWindowFrom(io, "127.0.0.71", node.Server->Port()));
    flooding.handshake("127.0.0.1", std::string(Wire::Listen));
    tcp::socket& socket = flooding.next_layer();
    // Small, so that what the node leaves unread stays on the client's side and is not taken for sent.
    const int small = 4096;
    setsockopt(socket.native_handle(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    socket.non_blocking(true);
    // Masked text frames of one byte each, which the node answers as a message that does not read.
    std::string messages;
    for (int i = 0; i < 10000; ++i)
        messages += std::string_view("\x81\x81\0\0\0\0x", 7);
    // Sent until the node has taken none of them for a while, or a megabyte of them.
    std::size_t sent = 0;
    auto taken = std::chrono::steady_clock::now();
    while (sent < (1u << 20) && std::chrono::steady_clock::now() - taken < 2s) {
        beast::error_code error;
        const std::size_t at = sent % messages.size();
        const std::size_t wrote = socket.write_some(net::buffer(messages.data() + at, messages.size() - at), error);
        sent += wrote;
        if (wrote > 0)
            taken = std::chrono::steady_clock::now();
        if (error == net::error::would_block)
            std::this_thread::sleep_for(1ms);
        else
            ASSERT_FALSE(error) << error.message();
    }
    EXPECT_LT(sent, 512u << 10) << "bytes of messages taken from a client that reads no answer";
}

} // namespace
} // namespace brackwold
