// A new connection whose address holds its share is first looked at: its first request's head, read from the socket
// without taking it. A player behind a busy address who connects again carries the token that the service issued,
// and is let in beyond the share, kept for that account (KeptConnectionsPerAccount), without closing anyone's; any
// other meets the share as before (AdmitFromAddress). What a look costs is bounded: the head is peeked, LookBytes at
// most, its token's tag checked with no read of the store (IBackendEndpoint::Issued), and only one whose tag checks is
// asked for its account. Most heads have come by the time their connection is taken. One refused before its head came
// is looked at once it has waited RefusalDelay: held unread, as any refused past its address's allowance is
// (HeldRefusals), and peeked as its delay ends, so that a flood of such costs a read each and no wake-up; refused with
// none of its address's waiting, it waits for its head as long, among at most its address's share and LooksCap such.
// Over TLS the head is behind a handshake, which would cost the node far more than the refusal: there no look is
// taken.

#include "backend/server/head_token.h"
#include "backend/server/http_server_parts.h"

#include <array>
#include <cerrno>

#include <boost/asio/post.hpp>
#include <sys/socket.h>
#include <unistd.h>

namespace brackwold {

using namespace HttpServerParts;

namespace {

/// How much of a new connection's first bytes a look reads: a game's head is some 400 bytes, and one longer than
/// this is no game's.
constexpr std::size_t LookBytes = 4 * 1024;
/// How long a look waits before it peeks again at a head that has come in part.
constexpr auto LookAgainAfter = std::chrono::milliseconds(20);

/// What a peek at the socket found: nothing yet, a part of a head, a whole one (or what is too long to be one, which
/// carries no token), or a client gone; with a whole head, its token, a view into the peeked bytes.
enum class Seen { Nothing, Part, Whole, Gone };

struct Peeked {
    Seen What = Seen::Nothing;
    std::string_view Token;
};

/// The bytes that a peek reads into, left as they are: only what the peek wrote is read.
using PeekBytes = std::array<char, LookBytes>;

Peeked Peek(ServerSocket& socket, PeekBytes& bytes) {
    const ssize_t got = ::recv(socket.native_handle(), bytes.data(), bytes.size(), MSG_PEEK | MSG_DONTWAIT);
    if (got < 0)
        return {errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? Seen::Nothing : Seen::Gone};
    if (got == 0)
        return {Seen::Gone};
    const HeadToken head = ReadHeadToken({bytes.data(), static_cast<std::size_t>(got)});
    if (head.Whole)
        return {Seen::Whole, head.Token};
    return {static_cast<std::size_t>(got) == bytes.size() ? Seen::Whole : Seen::Part};
}

} // namespace

/// A connection under a look: its socket, until it is served or refused, why its address refused it, once it has,
/// whether that refusal has been counted and waited out already (a held one), and its place among the looks that wait
/// for a head.
struct HttpServer::Impl::Look {
    Look(HttpServer::Impl& server, ServerSocket socket, std::string address)
        : Server(server), Socket(std::move(socket)), Address(std::move(address)) {}
    Look(const Look&) = delete;
    Look& operator=(const Look&) = delete;
    ~Look() {
        if (Placed)
            Server.GiveLookPlace(Address);
    }

    HttpServer::Impl& Server;
    ServerSocket Socket;
    const std::string Address;
    AddressRefusal Refusal = AddressRefusal::None;
    bool Held = false;
    /// Until when its head may come: then it has waited as long as a refused connection is held.
    Deadline::Clock::time_point Due = Deadline::Clock::now() + RefusalDelay;
    /// For a head that has come in part, made as one does.
    std::optional<net::steady_timer> Pause;
    bool Placed = false;
};

void HttpServer::Impl::LookAtFirstHead(ServerSocket socket, std::string address) {
    // The common ways are taken without a look of its own: a head with no token to keep, or one not yet come that
    // the share lets in or holds.
    PeekBytes bytes; // NOLINT(cppcoreguidelines-pro-type-member-init): only what the peek wrote is read
    const Peeked peeked = Tls ? Peeked{} : Peek(socket, bytes);
    if (peeked.What == Seen::Gone)
        return;
    const bool seen = peeked.What == Seen::Whole;
    if (seen && !peeked.Token.empty() && Endpoint.Issued(peeked.Token))
        return Judge(std::make_shared<Look>(*this, std::move(socket), std::move(address)), std::string(peeked.Token));
    const AddressRefusal refusal = AdmitFromAddress(address);
    if (refusal == AddressRefusal::None) {
        if (AdmitToNode(address))
            Serve(std::move(socket), std::move(address));
        return;
    }
    if (seen || Tls || refusal == AddressRefusal::Pace)
        return RefuseFromAddress(socket, address, refusal, !seen && !Tls);
    auto look = std::make_shared<Look>(*this, std::move(socket), std::move(address));
    look->Refusal = refusal;
    LookAgain(look);
}

void HttpServer::Impl::LookAtHeld(HeldRefusals::Due held) {
    sockaddr_storage local{};
    socklen_t length = sizeof(local);
    if (::getsockname(held.Descriptor, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
        ::close(held.Descriptor);
        return;
    }
    beast::error_code error;
    ServerSocket socket(net::make_strand(Io));
    (void)socket.assign(local.ss_family == AF_INET6 ? tcp::v6() : tcp::v4(), held.Descriptor, error);
    if (error) {
        ::close(held.Descriptor);
        return;
    }
    PeekBytes bytes; // NOLINT(cppcoreguidelines-pro-type-member-init): only what the peek wrote is read
    const Peeked peeked = Peek(socket, bytes);
    if (peeked.What != Seen::Whole || peeked.Token.empty() || !Endpoint.Issued(peeked.Token))
        return;
    auto look = std::make_shared<Look>(*this, std::move(socket), std::move(held.Address));
    look->Refusal = AddressRefusal::Pace;
    look->Held = true;
    Judge(look, std::string(peeked.Token));
}

void HttpServer::Impl::LookAgain(const std::shared_ptr<Look>& look) {
    PeekBytes bytes; // NOLINT(cppcoreguidelines-pro-type-member-init): only what the peek wrote is read
    const Peeked peeked = Peek(look->Socket, bytes);
    if (peeked.What == Seen::Whole) {
        if (!peeked.Token.empty() && Endpoint.Issued(peeked.Token))
            return Judge(look, std::string(peeked.Token));
        return RefuseFromAddress(look->Socket, look->Address, look->Refusal, false);
    }
    if (peeked.What == Seen::Gone)
        return RefuseFromAddress(look->Socket, look->Address, look->Refusal, false);
    if (!look->Placed)
        look->Placed = TakeLookPlace(look->Address);
    if (!look->Placed || Deadline::Clock::now() >= look->Due)
        return RefuseFromAddress(look->Socket, look->Address, look->Refusal, false);
    if (peeked.What == Seen::Part) {
        // What has come is read again, not taken, so the socket stays readable: the next peek waits a moment.
        if (!look->Pause)
            look->Pause.emplace(look->Socket.get_executor());
        look->Pause->expires_at(std::min(look->Due, Deadline::Clock::now() + LookAgainAfter));
        look->Pause->async_wait([look](beast::error_code) { look->Server.LookAgain(look); });
        return;
    }
    // The sweep ends the wait once it is due (EndDueLooks), with no timer of its own to arm and cancel.
    WatchLook(look);
    look->Socket.async_wait(tcp::socket::wait_read, [look](beast::error_code error) {
        if (error)
            return look->Server.RefuseFromAddress(look->Socket, look->Address, look->Refusal, false);
        look->Server.LookAgain(look);
    });
}

void HttpServer::Impl::Judge(const std::shared_ptr<Look>& look, std::string token) {
    // Its account may take a read of the store: on the connection's strand, not the accepting thread.
    net::post(look->Socket.get_executor(), [look, token = std::move(token)] {
        HttpServer::Impl& server = look->Server;
        std::optional<std::string> account = server.Routes.AccountOfToken(token, look->Address);
        if (account && server.TakeKeptPlace(look->Address, *account)) {
            const std::optional<std::string> keptFor = account;
            if (server.AdmitToNode(look->Address, &keptFor))
                server.Serve(std::move(look->Socket), look->Address, std::move(account));
            return;
        }
        // No account to keep it for: it meets the share, unless that has refused it already.
        if (look->Refusal == AddressRefusal::None)
            look->Refusal = server.AdmitFromAddress(look->Address);
        if (look->Refusal == AddressRefusal::None) {
            if (server.AdmitToNode(look->Address))
                server.Serve(std::move(look->Socket), look->Address);
            return;
        }
        // One held already was counted as it was refused, and has waited out its delay.
        if (!look->Held)
            server.RefuseFromAddress(look->Socket, look->Address, look->Refusal, false);
    });
}

void HttpServer::Impl::WatchLook(const std::shared_ptr<Look>& look) {
    const std::scoped_lock lock(LooksMutex);
    WaitingLooks.push_back(look);
}

void HttpServer::Impl::EndDueLooks() {
    std::vector<std::shared_ptr<Look>> due;
    {
        const std::scoped_lock lock(LooksMutex);
        const Deadline::Clock::time_point now = Deadline::Clock::now();
        std::erase_if(WaitingLooks, [&](const std::weak_ptr<Look>& waiting) {
            std::shared_ptr<Look> look = waiting.lock();
            if (!look)
                return true;
            if (look->Due > now)
                return false;
            due.push_back(std::move(look));
            return true;
        });
    }
    for (const std::shared_ptr<Look>& look : due)
        net::post(look->Socket.get_executor(), [look] {
            beast::error_code ignored;
            (void)look->Socket.cancel(ignored);
        });
}

bool HttpServer::Impl::TakeLookPlace(const std::string& address) {
    const std::scoped_lock lock(LooksMutex);
    std::size_t& ofAddress = LooksByAddress[address];
    if (Looks >= LooksCap || ofAddress >= static_cast<std::size_t>(Settings.MaxConnectionsPerAddress)) {
        if (ofAddress == 0)
            LooksByAddress.erase(address);
        return false;
    }
    ++ofAddress;
    ++Looks;
    return true;
}

void HttpServer::Impl::GiveLookPlace(const std::string& address) {
    const std::scoped_lock lock(LooksMutex);
    --Looks;
    const auto found = LooksByAddress.find(address);
    if (found != LooksByAddress.end() && --found->second == 0)
        LooksByAddress.erase(found);
}

} // namespace brackwold
