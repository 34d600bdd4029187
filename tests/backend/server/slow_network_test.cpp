#include "backend/protocol/backend_messages.h"
#include "backend/server/beast_streams.h"
#include "backend/server/http_client.h"
#include "base/text/url.h"
#include "tests/backend/server/test_node.h"
#include "tests/backend/support/test_stores.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/socket.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using namespace net_streams;

/// What the client waits for at most while nothing moves, far below what each exchange lasts whole.
constexpr auto Silence = 250ms;
constexpr std::size_t BodyBytes = 192 * 1024;
/// The stand-in's pace: so many bytes at most, then a pause; a body so takes three times the silence or more.
constexpr std::size_t PaceBytes = 16 * 1024;
constexpr auto PacePause = 60ms;

/// A node on a slow network, one exchange long: it reads the request's body at its pace, or not at all, and writes
/// its reply at its pace, or half of it before it falls silent.
class SlowNode {
public:
    enum class Way { ReadsSlowly, WritesSlowly, TakesNothing, FallsSilent };

    explicit SlowNode(Way way) : _acceptor(_io) {
        _acceptor.open(tcp::v4());
        // The accepted socket's small window keeps what its client writes in the client's socket, as a slow
        // network's would, rather than in this one's.
        const int small = 4096;
        setsockopt(_acceptor.native_handle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        _acceptor.bind({net::ip::make_address("127.0.0.1"), 0});
        _acceptor.listen();
        _thread = std::thread([this, way] { Serve(way); });
    }
    SlowNode(const SlowNode&) = delete;
    SlowNode& operator=(const SlowNode&) = delete;
    ~SlowNode() { _thread.join(); }

    BackendUrl Url() const {
        return BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", _acceptor.local_endpoint().port()));
    }

private:
    /// Ends at the first fault: a client that gave up has closed its side.
    void Serve(Way way) {
        tcp::socket socket = _acceptor.accept();
        beast::flat_buffer buffer;
        http::request_parser<http::string_body> parser;
        parser.body_limit(BodyBytes);
        beast::error_code error;
        http::read_header(socket, buffer, parser, error);
        if (error || way == Way::TakesNothing) {
            std::this_thread::sleep_for(Silence * 4);
            return;
        }
        std::size_t came = buffer.size();
        const auto length = static_cast<std::size_t>(parser.content_length().value_or(0));
        std::vector<char> piece(PaceBytes);
        while (!error && came < length) {
            if (way == Way::ReadsSlowly)
                std::this_thread::sleep_for(PacePause);
            came += socket.read_some(net::buffer(piece.data(), std::min(PaceBytes, length - came)), error);
        }
        const std::string reply = way == Way::ReadsSlowly ? std::string(16, 'r') : std::string(BodyBytes, 'r');
        net::write(socket, net::buffer(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", reply.size())),
                   error);
        for (std::size_t sent = 0; !error && sent < reply.size(); sent += PaceBytes) {
            if (way == Way::FallsSilent && sent >= reply.size() / 2) {
                std::this_thread::sleep_for(Silence * 4);
                return;
            }
            net::write(socket, net::buffer(reply.data() + sent, std::min(PaceBytes, reply.size() - sent)), error);
            if (way != Way::ReadsSlowly)
                std::this_thread::sleep_for(PacePause);
        }
        // Until the client has read the reply and gone.
        socket.read_some(net::buffer(piece), error);
    }

    net::io_context _io;
    tcp::acceptor _acceptor;
    std::thread _thread;
};

// A client gives up on a node only once nothing has moved for its time: a large body sent or its reply read over a
// slow network goes through however long the whole takes, and a node that takes nothing of the body, or falls silent
// halfway through its reply, frees the client within about that time.
TEST(SlowNetworkTest, AClientGivesUpOnANodeOnlyOnceNothingMovesForItsTime) {
    struct Case {
        const char* Name;
        SlowNode::Way Way;
        std::string Body;
        bool Answered;
        std::chrono::milliseconds Moving;
    };
    // How long the node goes on before nothing moves, for those that fall silent.
    const auto half = PacePause * static_cast<int>(BodyBytes / 2 / PaceBytes);
    const std::vector<Case> cases = {
        {"a large body that the node reads slowly", SlowNode::Way::ReadsSlowly, std::string(BodyBytes, 'b'), true, {}},
        {"a large reply that the node writes slowly", SlowNode::Way::WritesSlowly, "", true, {}},
        {"a large body that the node takes nothing of",
         SlowNode::Way::TakesNothing,
         std::string(BodyBytes, 'b'),
         false,
         {}},
        {"a large reply that falls silent halfway", SlowNode::Way::FallsSilent, "", false, half},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const SlowNode node(test.Way);
        HttpClientConnection client(node.Url());
        const auto start = std::chrono::steady_clock::now();
        if (test.Answered) {
            HttpReply reply;
            EXPECT_NO_THROW(reply = client.Send("POST", "/", "", test.Body, Silence));
            EXPECT_EQ(reply.Status, 200);
            EXPECT_GT(std::chrono::steady_clock::now() - start, Silence * 2) << "so the exchange outlasted the silence";
            continue;
        }
        try {
            client.Send("POST", "/", "", test.Body, Silence);
            ADD_FAILURE() << "answered";
        } catch (const FunctionsError& error) {
            EXPECT_EQ(error.Code, CallableStatusCode::DeadlineExceeded);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - start, test.Moving + Silence * 3);
    }
}

/// A node that closes its first connection once it has answered a request, as a node closes one kept for too long, and
/// of any later request after the first of a connection reads the body at its pace for a while and then closes the
/// connection unanswered, as a node does a body that comes too slowly for it. It counts the connections that reach it.
class CuttingNode {
public:
    /// How long it reads a request's body before it closes the connection.
    static constexpr auto Reading = PacePause * 12;

    CuttingNode() : _acceptor(_io) {
        _acceptor.open(tcp::v4());
        // As SlowNode's: what the client writes waits in the client's socket.
        const int small = 4096;
        setsockopt(_acceptor.native_handle(), SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
        _acceptor.bind({net::ip::make_address("127.0.0.1"), 0});
        _acceptor.listen();
        _thread = std::thread([this] { Serve(); });
    }
    CuttingNode(const CuttingNode&) = delete;
    CuttingNode& operator=(const CuttingNode&) = delete;
    ~CuttingNode() {
        // A blocked accept ends with its socket's shutdown.
        ::shutdown(_acceptor.native_handle(), SHUT_RDWR);
        _thread.join();
    }

    BackendUrl Url() const {
        return BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", _acceptor.local_endpoint().port()));
    }

    int Connections() const { return _connections; }

private:
    void Serve() {
        for (int connection = 1;; ++connection) {
            tcp::socket socket(_io);
            beast::error_code error;
            if (_acceptor.accept(socket, error))
                return;
            ++_connections;
            beast::flat_buffer buffer;
            if (connection <= 2) {
                http::request<http::string_body> request;
                http::read(socket, buffer, request, error);
                net::write(socket, net::buffer(std::string_view("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")),
                           error);
            }
            if (connection == 1)
                continue;
            http::request_parser<http::string_body> parser;
            parser.body_limit(BodyBytes);
            http::read_header(socket, buffer, parser, error);
            std::vector<char> piece(PaceBytes);
            for (auto until = std::chrono::steady_clock::now() + Reading;
                 !error && std::chrono::steady_clock::now() < until;) {
                std::this_thread::sleep_for(PacePause);
                socket.read_some(net::buffer(piece), error);
            }
        }
    }

    net::io_context _io;
    tcp::acceptor _acceptor;
    std::atomic<int> _connections = 0;
    std::thread _thread;
};

// A kept connection that the node had closed fails at once, and the request goes again on a new one; a request that
// the node cut off after a while on its kept connection is the node's answer, heard then and not a second time later.
TEST(SlowNetworkTest, ARequestThatANodeCutsOffOnAKeptConnectionIsNotSentAgain) {
    const CuttingNode node;
    HttpClientConnection client(node.Url());
    EXPECT_EQ(client.Send("POST", "/", "", "first", Silence).Status, 200);
    // Until the node's close has reached the client's socket.
    std::this_thread::sleep_for(PacePause);
    EXPECT_EQ(client.Send("POST", "/", "", "second", Silence).Status, 200);
    EXPECT_EQ(node.Connections(), 2);

    const auto start = std::chrono::steady_clock::now();
    try {
        client.Send("POST", "/", "", std::string(BodyBytes, 'b'), Silence);
        ADD_FAILURE() << "answered";
    } catch (const FunctionsError& error) {
        EXPECT_EQ(error.Code, CallableStatusCode::Unavailable);
    }
    EXPECT_EQ(node.Connections(), 2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, CuttingNode::Reading + Silence * 2);
}

/// A hop between a client and a node that takes at once whatever the client sends, as a proxy or a carrier's box with a
/// large buffer does, and passes it on at a slow mobile network's 20 kB/s, or holds it all. What the node sends back
/// goes straight through. It serves one connection.
class BufferingHop {
public:
    enum class Way { Paces, Holds };

    /// The pace at which it passes a request on: so many bytes, then a pause.
    static constexpr std::size_t PieceBytes = 2000;
    static constexpr auto PiecePause = 100ms;

    BufferingHop(int nodePort, Way way)
        : _acceptor(_io, {net::ip::make_address("127.0.0.1"), 0}), _client(_io), _node(_io) {
        _thread = std::thread([this, nodePort, way] {
            beast::error_code error;
            if (_acceptor.accept(_client, error) ||
                _node.connect({net::ip::make_address("127.0.0.1"), static_cast<unsigned short>(nodePort)}, error))
                return;
            std::thread back([this] { Pass(_node.native_handle(), _client.native_handle()); });
            std::thread take([this] { Take(); });
            PassOnAtPace(way);
            take.join();
            back.join();
        });
    }
    BufferingHop(const BufferingHop&) = delete;
    BufferingHop& operator=(const BufferingHop&) = delete;
    ~BufferingHop() {
        {
            const std::scoped_lock lock(_mutex);
            _stopping = true;
        }
        _wake.notify_all();
        // A blocked accept, read or write ends with its socket's shutdown.
        for (const int socket : {_acceptor.native_handle(), _client.native_handle(), _node.native_handle()})
            ::shutdown(socket, SHUT_RDWR);
        _thread.join();
    }

    BackendUrl Url() const {
        return BackendUrl::Parse(fmt::format("http://127.0.0.1:{}", _acceptor.local_endpoint().port()));
    }

private:
    void Take() {
        std::vector<char> piece(64 * 1024);
        for (;;) {
            const ssize_t came = ::recv(_client.native_handle(), piece.data(), piece.size(), 0);
            const std::scoped_lock lock(_mutex);
            if (came <= 0) {
                _clientGone = true;
                _wake.notify_all();
                return;
            }
            _held.append(piece.data(), static_cast<std::size_t>(came));
            _wake.notify_all();
        }
    }

    void PassOnAtPace(Way way) {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [&] { return _stopping || _clientGone || (way == Way::Paces && !_held.empty()); });
            if (_stopping || _clientGone)
                return;
            const std::string piece = _held.substr(0, PieceBytes);
            _held.erase(0, piece.size());
            lock.unlock();
            const bool sent = ::send(_node.native_handle(), piece.data(), piece.size(), MSG_NOSIGNAL) ==
                              static_cast<ssize_t>(piece.size());
            lock.lock();
            if (!sent)
                return;
            _wake.wait_for(lock, PiecePause, [&] { return _stopping; });
        }
    }

    /// Passes what comes on `from` straight to `to`, until either side ends.
    static void Pass(int from, int to) {
        std::vector<char> piece(64 * 1024);
        for (;;) {
            const ssize_t came = ::recv(from, piece.data(), piece.size(), 0);
            if (came <= 0 || ::send(to, piece.data(), static_cast<std::size_t>(came), MSG_NOSIGNAL) != came)
                return;
        }
    }

    net::io_context _io;
    tcp::acceptor _acceptor;
    tcp::socket _client;
    tcp::socket _node;
    std::mutex _mutex;
    std::condition_variable _wake;
    /// What the client has sent that the node has yet to get.
    std::string _held;
    bool _clientGone = false;
    bool _stopping = false;
    std::thread _thread;
};

class BufferingNetworkTest : public PostgresTest {};

// A hop that takes a whole save at once and passes it on slowly leaves the client with nothing that moves while the
// save crosses: the client waits for the reply as long as the save needs to cross at a slow network's pace, besides its
// silence, and so hears the node that stored it. One that holds the save frees the client once that time has passed.
TEST_F(BufferingNetworkTest, AClientWaitsForAReplyAsLongAsItsRequestNeedsToCrossASlowNetwork) {
    constexpr auto silence = 1s;
    constexpr std::size_t saveBytes = 40 * 1000;
    // At the hop's pace, 20 kB/s: twice the silence.
    const auto crossing = std::chrono::milliseconds(saveBytes * 1000 / 20000);
    Node node(Database(), {});
    const SignInAnswer player = node.SignIn(std::string(42, 'p'));
    const std::string path = fmt::format("production/cloudSave/{}/Savegame", player.UserId);
    const auto target = [&](const char* verb) {
        return fmt::format("{}?verb={}&path={}", Wire::Database, verb, EscapeUrl(path));
    };
    const std::string frame = R"({"Metadata":{},"SavegameJsonString":""})";
    const std::string save =
        fmt::format(R"({{"Metadata":{{}},"SavegameJsonString":"{}"}})", std::string(saveBytes - frame.size(), 's'));

    for (const BufferingHop::Way way : {BufferingHop::Way::Paces, BufferingHop::Way::Holds}) {
        const bool paces = way == BufferingHop::Way::Paces;
        SCOPED_TRACE(paces ? "a hop that passes the save on at 20 kB/s" : "a hop that holds the save");
        const BufferingHop hop(node.Server->Port(), way);
        HttpClientConnection client(hop.Url());
        const auto start = std::chrono::steady_clock::now();
        if (paces) {
            HttpReply reply;
            EXPECT_NO_THROW(reply = client.Send("POST", target("Set"), player.Token, save, silence));
            EXPECT_EQ(reply.Status, 200) << reply.Body;
            EXPECT_GT(std::chrono::steady_clock::now() - start, crossing - BufferingHop::PiecePause);
            const std::optional<std::string> stored =
                ParseRecord<DatabaseAnswer>(node.Send("POST", target("Get"), player.Token).Body, Wire::Format).Value;
            EXPECT_TRUE(stored == save) << (stored ? fmt::format("{} bytes stored", stored->size()) : "nothing stored");
            continue;
        }
        try {
            client.Send("POST", target("Set"), player.Token, save, silence);
            ADD_FAILURE() << "answered";
        } catch (const FunctionsError& error) {
            EXPECT_EQ(error.Code, CallableStatusCode::DeadlineExceeded);
        }
        const auto waited = std::chrono::steady_clock::now() - start;
        EXPECT_GE(waited, crossing + silence);
        EXPECT_LT(waited, crossing + silence * 2);
    }
}

} // namespace
} // namespace brackwold
