#pragma once

#include "backend/protocol/backend_messages.h"
#include "backend/server/address_allowance.h"
#include "backend/server/server_metrics.h"
#include "backend/server/server_settings.h"
#include "base/collections/ordered_dictionary.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brackwold {

class IBackendEndpoint;

struct HttpAnswer {
    int Status = 200;
    std::string Body;
    /// Always a literal.
    std::string_view ContentType = "application/json";
    /// For Unavailable and a rate used up: when the client may ask again, in seconds; 0 for no such header.
    int RetryAfterSeconds = 0;
    /// A refusal for its address's allowance (AddressAllowance), which is sent RefusalDelay late.
    bool Delayed = false;
};

/// What a client that met an outage of the database is told to wait before it asks again.
inline constexpr int OutageRetryAfterSeconds = 2;
/// What a WebSocket that finds the node, or its address, full is told to wait, which a game's client waits out: a full
/// node's WebSockets go as players leave, some each second, and a game's client tries again within five seconds of
/// any other failed connection.
inline constexpr int FullRetryAfterSeconds = 5;
/// What an answer that finds no room among those being written is told to wait: their clients read them within
/// seconds, or are ended within the grace of their reading.
inline constexpr int AnswerRetryAfterSeconds = 5;
/// What a body that finds no room among those under way is told to wait: a save is read and written in well under a
/// second, so the room comes free soon.
inline constexpr int BodyRetryAfterSeconds = 2;

/// Turns one HTTP request into a call of the service and its answer into a reply. It knows nothing of sockets, so that
/// every refusal can be tested without one.
class ServerRoutes {
public:
    using RemoteValuesSource = std::function<OrderedDictionary<std::string, std::string>()>;

    /// Without a source of remote values, those of the settings are served. Without metrics nothing is counted; without
    /// probes the node is ready and its store counts nothing.
    ServerRoutes(IBackendEndpoint& endpoint, const ServerSettings& settings, RemoteValuesSource remoteValues = {},
                 ServerMetrics* metrics = nullptr, NodeProbes probes = {})
        : _endpoint(endpoint),
          _settings(settings),
          _remoteValues(std::move(remoteValues)),
          _metrics(metrics),
          _probes(std::move(probes)) {}

    /// How large the body of a request to the target may be: a save only below a cloud-save path, and a sign-in's,
    /// or a link's, SignInBodyBytes.
    std::size_t BodyLimit(std::string_view target) const;
    /// What a sign-in may send: a provider's credential with room to spare, far below a call's.
    static constexpr std::size_t SignInBodyBytes = 4 * 1024;

    /// The token is the Authorization header without "Bearer ". The body is taken, so that a save is not copied. The
    /// address is the client's (AddressGroup), which bounds the accounts that its sign-ins make and the tokens of
    /// nobody's that it sends (CheckHead). Never throws.
    HttpAnswer Handle(std::string_view method, std::string_view target, std::string_view token, std::string body,
                      std::string_view address = "") const;

    /// What a request's head decides before its body is read.
    struct HeadCheck {
        /// The answer, when the request's call acts for an account and its token names none, or the service cannot
        /// tell for now.
        std::optional<HttpAnswer> Refusal;
        /// The token's account, for a request whose call acts for one.
        std::optional<std::string> Account;
    };
    /// For a request whose call acts for an account (a function's, but the server's settings; a write to the realtime
    /// database; a document; a link and an unlink), the token's account as the service finds it for the call itself.
    /// A refusal is counted as the request's answer would be. Never throws.
    /// Once an address's tokens have named nobody past its allowance (AddressAllowance), a token of its that the
    /// service did not issue is refused unread, RefusalDelay late (RefusesTokens).
    HeadCheck CheckHead(std::string_view method, std::string_view target, std::string_view token,
                        std::string_view address = "") const;

    /// Whether the address's tokens have named nobody past its allowance (AddressAllowance) and this token is not one
    /// that the service issued (IBackendEndpoint::Issued), so that it is refused, Unauthenticated, RefusalDelay late
    /// and without a read of the database; counted so. A token that the service issued is never refused for its
    /// neighbours' guesses, on any node.
    bool RefusesTokens(std::string_view address, std::string_view token) const;
    /// Counts a token of the address's that named nobody.
    void CountUnknownToken(std::string_view address) const;
    /// The account that a token of the address's names, as a call would find it: none for a token that the service
    /// did not issue, with no read of the store, and none while the store cannot tell. One of nobody's counts against
    /// the address as a call's would. Never throws.
    std::optional<std::string> AccountOfToken(std::string_view token, std::string_view address) const;
    /// Whether the token's lookup waits RefusalDelay before it is made: once the address's tokens have named nobody
    /// past its allowance, a token that the service issued but that has not named an account on this node lately
    /// (IBackendEndpoint::KnownLive) may be one of the many that a client kept after they ended, each of which would
    /// cost a read of the database. It is never refused for it: a player's token that another node issued, or that
    /// this one has not served for long, is served a moment late. Each of the address's connections so costs the
    /// database one such read a moment at most, however many ended tokens it holds; counted so.
    bool DefersLookup(std::string_view address, std::string_view token) const;
    /// The same for a request's head: a POST with a token to any route but a sign-in, as RefusesTokens is asked of.
    bool DefersLookup(std::string_view method, std::string_view target, std::string_view token,
                      std::string_view address) const;

    /// Counts the answer to a request that was not served, its body unread or its answer refused before it was made, as
    /// Handle counts those that it gives.
    void CountUnread(std::string_view target, const HttpAnswer& answer) const;

    /// The answer to a body over BodyLimit.
    static HttpAnswer TooLarge();
    /// The answer to an upgrade that finds the node holding as many WebSockets as it may, Unavailable for now, or its
    /// address holding its share, ResourceExhausted for now.
    static HttpAnswer NoRoomForWebSocket(bool full);
    /// The answer to a body that finds the node's bodies holding its MaxBodyMegabytes, Unavailable for now, or its
    /// account's their share, ResourceExhausted for now.
    static HttpAnswer NoRoomForBody(bool full);
    /// The answer sent in place of one that finds the answers being written holding the node's MaxAnswerMegabytes,
    /// Unavailable for now, or its account's their share, ResourceExhausted for now.
    static HttpAnswer NoRoomForAnswer(bool full);

private:
    HttpAnswer Answer(std::string_view method, std::string_view path, std::string_view query, std::string_view token,
                      std::string body, std::string_view address) const;
    HttpAnswer Route(std::string_view method, std::string_view path, std::string_view query, std::string_view token,
                     std::string body, std::string_view address) const;
    /// The operators' routes, outside /v1.
    /// A GET: the probes, the health, a bundle, the remote values.
    HttpAnswer Get(std::string_view path, std::string_view query) const;
    /// A POST: a function's call, the accounts' routes, the realtime database and the documents.
    HttpAnswer Post(std::string_view path, std::string_view query, std::string_view token, std::string body,
                    std::string_view address) const;
    HttpAnswer Database(std::string_view query, std::string_view token, std::string body) const;
    HttpAnswer Probe(std::string_view path) const;
    void Count(std::string_view target, const HttpAnswer& answer, std::chrono::steady_clock::time_point start) const;
    /// For a request that carries a token: the refusal, when its address's tokens have named nobody past its
    /// allowance and the service did not issue this one, answered with no read of the database.
    std::optional<HttpAnswer> RefusedForTokens(std::string_view method, std::string_view path, std::string_view token,
                                               std::string_view address) const;
    /// Counts the answer's token against its address when it named nobody.
    void NoteToken(std::string_view method, std::string_view path, std::string_view token, std::string_view address,
                   const HttpAnswer& answer) const;

    IBackendEndpoint& _endpoint;
    const ServerSettings& _settings;
    RemoteValuesSource _remoteValues;
    ServerMetrics* _metrics;
    NodeProbes _probes;
    /// How often each address's tokens may name nobody.
    mutable AddressAllowance _unknownTokens{static_cast<double>(_settings.AddressUnknownTokensPerSecond),
                                            AddressUnknownTokensBurst(_settings)};
};

/// The name that a request is counted under: the function of a call, the route of any other, and "unknown" for one
/// that the node does not know, so that a client cannot add names of its own.
std::string MetricName(std::string_view path, std::string_view query, int status);

/// The reply for a refusal. Unavailable always asks the client to wait OutageRetryAfterSeconds; ResourceExhausted is
/// a rate used up, 429, with a wait, and a request larger than a bound, 413, without one.
HttpAnswer RefusalAnswer(CallableStatusCode code, int accountCode = 0, int retryAfterSeconds = 0);

/// The value of one parameter of a query such as "verb=Set&path=a%2Fb", unescaped; none when missing or malformed.
std::optional<std::string> QueryParameter(std::string_view query, std::string_view name);

} // namespace brackwold
