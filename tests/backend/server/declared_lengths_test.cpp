#include "backend/server/beast_streams.h"
#include "backend/server/http_client.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <malloc.h>

namespace brackwold {
namespace {

using namespace std::chrono_literals;
using namespace net_streams;

constexpr std::size_t Mebibyte = 1 << 20;

/// The bytes that this process's allocations hold, those mapped on their own among them.
std::size_t Allocated() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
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
