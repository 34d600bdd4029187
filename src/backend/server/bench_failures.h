#pragma once

#include "backend/protocol/backend_messages.h"
#include "backend/server/http_client.h"

#include <map>
#include <optional>
#include <string>

namespace brackwold {

/// Why a bench's calls failed, counted by reason: a refusal by its HTTP status and the status code that its body names
/// (429 ResourceExhausted, 503 Unavailable), a call with no answer by what the client met instead: a connection that
/// the node closed or that could not be made (as the node's caps close those beyond them), or no answer in time.
class FailedCalls {
public:
    /// A reply that is not a success.
    void Refused(const HttpReply& reply);
    /// A call that had no reply: what HttpClientConnection::Send threw.
    void Unanswered(const FunctionsError& error);
    /// A call that the bench itself could not make or read.
    void Faulted(const std::exception& error);
    void Add(const FailedCalls& other);

    long long Total() const { return _total; }
    /// The reasons, the most frequent first, as "429 ResourceExhausted: 12, no answer in time: 5"; empty when no call
    /// failed. No reason holds a comma or a parenthesis, so that a line may hold the list in a pair of its own.
    std::string Text() const;

private:
    void Count(std::string reason, long long times = 1);

    std::map<std::string, long long> _byReason;
    long long _total = 0;
};

/// The connections that a node refused since it started, as its metrics count them: at an address's cap, and as full.
struct RefusedConnections {
    long long AtAddressCap = 0;
    long long Full = 0;
};

/// None when the node does not answer its metrics or they do not count its refusals.
std::optional<RefusedConnections> ReadRefusedConnections(const BackendUrl& url);

} // namespace brackwold
