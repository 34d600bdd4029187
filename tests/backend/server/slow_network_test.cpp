#include "backend/protocol/backend_messages.h"
#include "backend/server/beast_streams.h"
#include "backend/server/http_client.h"

#include <algorithm>
#include <chrono>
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

} // namespace
} // namespace brackwold
