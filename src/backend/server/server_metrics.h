#pragma once

#include "backend/shared_token_seal.h"
#include "backend/store/i_backend_store.h"
#include "backend/telemetry/telemetry_counts.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace brackwold {

/// What a node says of itself besides its counts, for the routes that operators call.
struct NodeProbes {
    /// Whether its database answers now.
    std::function<bool()> Ready;
    std::function<StoreStatistics()> Store;
    /// ServerService::ListenersLagSeconds.
    std::function<double()> ListenersLag;
    std::function<TelemetryCounts()> Telemetry;
    /// ServerService::TokenKeyChanges.
    std::function<SharedTokenSeal::Changes()> TokenKey;
};

/// What a node counts of itself, served at /metrics in the Prometheus text format. Safe from many threads: a call
/// costs one short lock, a connection an atomic step.
class ServerMetrics {
public:
    /// The upper bounds of the latency histogram's buckets, in seconds: a read takes a millisecond or two, a cloud
    /// save some tens, and the client gives up after 20 s.
    static constexpr std::array<double, 12> Buckets = {0.001, 0.0025, 0.005, 0.01, 0.025, 0.05,
                                                       0.1,   0.25,   0.5,   1,    2.5,   10};

    /// One answered request: the function or route it named (never a client's text beyond the names the node
    /// knows), its HTTP status and how long the node took from the whole request to its answer.
    void CountCall(std::string_view function, int status, std::chrono::steady_clock::duration took);

    std::atomic<std::int64_t> Connections = 0;
    std::atomic<std::int64_t> RefusedForAddress = 0;
    std::atomic<std::int64_t> RefusedFull = 0;
    /// Connections closed as they came, as their address had its own closed for its next past its allowance, and
    /// requests refused unread for a token that the service did not issue, as their address's tokens had named nobody
    /// faster than theirs (AddressAllowance).
    std::atomic<std::int64_t> RefusedForAllowance = 0;
    std::atomic<std::int64_t> UnknownTokensRefused = 0;
    /// Requests and listeners whose token the service issued but that has not named an account here lately, from an
    /// address past that allowance, looked up RefusalDelay late (ServerRoutes::DefersLookup).
    std::atomic<std::int64_t> TokenLookupsDeferred = 0;
    /// Sign-ins refused for their device's, or their address's, share of sign-ins or of new accounts (429).
    std::atomic<std::int64_t> SignInsRefused = 0;
    std::atomic<std::int64_t> Evicted = 0;
    /// WebSockets open, among the connections, and upgrades declined as the node held as many as it may, or their
    /// address did.
    std::atomic<std::int64_t> WebSockets = 0;
    std::atomic<std::int64_t> WebSocketsRefusedFull = 0;
    std::atomic<std::int64_t> WebSocketsRefusedForAddress = 0;
    std::atomic<std::int64_t> Listeners = 0;
    /// Listeners refused as their WebSocket held as many as it may, or their account its share of the node's
    /// WebSockets or of its listeners.
    std::atomic<std::int64_t> ListenersRefusedForConnection = 0;
    std::atomic<std::int64_t> ListenersRefusedForSockets = 0;
    std::atomic<std::int64_t> ListenersRefusedForListeners = 0;
    /// What the bodies of the requests under way hold of the node's MaxBodyMegabytes (its ByteBudget keeps it), and the
    /// bodies refused for now as the node's held it all or their account its share.
    std::atomic<std::int64_t> BodyBytes = 0;
    std::atomic<std::int64_t> BodiesRefusedFull = 0;
    std::atomic<std::int64_t> BodiesRefusedForAccount = 0;
    /// What the answers being written hold of the node's MaxAnswerMegabytes (its ByteBudget keeps it), the answers
    /// refused for now as the node's held it all or their account its share, and the answers and WebSockets ended as
    /// their clients read too slowly (HttpTimeouts::LeastReadBytesPerSecond).
    std::atomic<std::int64_t> AnswerBytes = 0;
    std::atomic<std::int64_t> AnswersRefusedFull = 0;
    std::atomic<std::int64_t> AnswersRefusedForAccount = 0;
    std::atomic<std::int64_t> SlowReadersEnded = 0;
    /// WebSockets ended as a snapshot found no room among the answers being written, the node's or its account's.
    std::atomic<std::int64_t> WebSocketsEndedFull = 0;
    std::atomic<std::int64_t> WebSocketsEndedForAccount = 0;

    /// All of it, with what the node's probes say.
    std::string Text(const NodeProbes& probes) const;

    /// Writes the text's lines.
    struct Writer;

private:
    struct Latency {
        std::array<std::int64_t, Buckets.size()> InBucket{};
        std::int64_t Count = 0;
        double Seconds = 0;
    };

    /// When the node began, in Unix seconds.
    const double _startTime =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    mutable std::mutex _mutex;
    std::map<std::pair<std::string, int>, std::int64_t, std::less<>> _calls;
    std::map<std::string, Latency, std::less<>> _latencies;

    /// The calls' counts and latencies, under the lock; the connections' counts.
    void WriteCalls(Writer& out) const;
    void WriteConnections(Writer& out) const;
};

} // namespace brackwold
