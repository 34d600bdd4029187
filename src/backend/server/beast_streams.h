#pragma once

// The network library's names as the server and its clients use them, and their two kinds of connection. Included
// only by their source files, as these headers are large.

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace brackwold::net_streams {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;
/// Whether a stream is a TLS one, whatever the executor of the connection below it.
template <typename Stream>
constexpr bool IsTls = false;
template <typename Next>
constexpr bool IsTls<beast::ssl_stream<Next>> = true;

} // namespace brackwold::net_streams
