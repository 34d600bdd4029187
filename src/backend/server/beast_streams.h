#pragma once

// The network library's names as the server and its clients use them, and their two kinds of connection. Included
// only by their source files, as these headers are large.

#include <cstddef>
#include <cstdint>
#include <string>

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

/// A body, a string that grows by appending what arrives: the stock string body fills each piece with zeros before it
/// copies it in, for a cloud save a pass over most of a megabyte for nothing, and reserves the whole length that the
/// head declares before a byte of it has come.
struct AppendedBody {
    using value_type = std::string;

    class reader { // NOLINT(readability-identifier-naming): the HTTP library looks for a body's reader by this name
    public:
        template <bool IsRequest, class Fields>
        reader(http::header<IsRequest, Fields>&, value_type& body) : _body(body) {}

        /// Reserves nothing for the length that the head declares: a body costs what has come of it.
        void init(const boost::optional<std::uint64_t>& length, beast::error_code& error) {
            error = {};
            if (length && *length > _body.max_size())
                error = http::error::buffer_overflow;
        }

        template <class Buffers>
        std::size_t put(const Buffers& buffers, beast::error_code& error) {
            error = {};
            std::size_t bytes = 0;
            for (const auto buffer : beast::buffers_range_ref(buffers)) {
                _body.append(static_cast<const char*>(buffer.data()), buffer.size());
                bytes += buffer.size();
            }
            return bytes;
        }

        void finish(beast::error_code& error) { error = {}; }

    private:
        value_type& _body;
    };
};

} // namespace brackwold::net_streams
