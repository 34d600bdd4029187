#include "backend/store/postgres_parts.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace brackwold {
namespace {

using namespace std::string_view_literals;

/// One message of the database's protocol: its type, its length (which counts itself) and its body.
std::string Message(char type, const std::string& body) {
    const std::uint32_t length = htonl(static_cast<std::uint32_t>(body.size() + 4));
    std::string message(1, type);
    message.append(reinterpret_cast<const char*>(&length), 4);
    return message + body;
}

/// A database that takes one connection's start and, before it says it is ready, says goodbye as an immediate stop
/// does: a warning, then the end of the session.
class StoppingDatabase {
public:
    StoppingDatabase() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(::bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(::listen(_listener, 1), 0);
        EXPECT_EQ(::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
        Port = ntohs(address.sin_port);
        _serving = std::thread([this] { Serve(); });
    }
    ~StoppingDatabase() {
        _serving.join();
        ::close(_listener);
    }

    int Port = 0;
    std::atomic<bool> Started = false;

private:
    void Serve() {
        const int session = ::accept(_listener, nullptr, nullptr);
        if (session < 0)
            return;
        std::array<char, 512> startup{};
        Started = ::recv(session, startup.data(), startup.size(), 0) > 8;
        const std::string goodbye =
            Message('R', std::string("\0\0\0\0"sv)) +
            Message('N', std::string("SWARNING\0VWARNING\0C57P01\0Mterminating connection due to immediate shutdown "
                                     "command\0\0"sv));
        (void)::send(session, goodbye.data(), goodbye.size(), MSG_NOSIGNAL);
        ::close(session);
    }

    int _listener = -1;
    std::thread _serving;
};

// A session that the database ends as it starts (an immediate stop, under a node that connects again) says so in a
// notice before the session is ready. The node tells the outage in lines of its own; libpq's handler, left in place
// for that moment, would write the notice to the node's log too, as a line that no operator's tool reads as the log's.
TEST(PostgresConnectTest, ANoticeOfASessionEndedAsItStartsIsNotWrittenOut) {
    const StoppingDatabase database;
    testing::internal::CaptureStderr();
    PGconn* db = PostgresParts::Connect(
        fmt::format("host=127.0.0.1 port={} user=node dbname=node sslmode=disable gssencmode=disable", database.Port));
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(PQstatus(db), CONNECTION_OK);
    PQfinish(db);
    EXPECT_EQ(written, "");
    EXPECT_TRUE(database.Started);
}

} // namespace
} // namespace brackwold
