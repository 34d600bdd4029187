#pragma once

#include "backend/backend_server.h"
#include "backend/guilds/chat_rate_limiter.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace brackwold {

class IBackendStore;
class IClock;
class IStoreTransaction;

/// Takes the games' analytics events and crash reports into the tables that the operators' tools read
/// (`brackwold-server events`, `crashes`). Each record is kept once for its sender and its id, so a batch that a
/// device sends again after a lost answer, or after a crash between sending it and marking it sent, adds nothing. The
/// caller is the token's account: no one sends in another's name, and no function reads the records back.
class TelemetryService {
public:
    /// The longest id, name, reason or build; the largest parameters of an event.
    static constexpr std::size_t MaxNameBytes = 128;
    static constexpr std::size_t MaxParameterBytes = 4096;
    /// What one crash report may carry: its message, its stack, and its breadcrumbs, each line of them.
    static constexpr std::size_t MaxMessageBytes = 4096;
    static constexpr std::size_t MaxStackBytes = 32 * 1024;
    static constexpr std::size_t MaxBreadcrumbs = 100;
    static constexpr std::size_t MaxBreadcrumbBytes = 512;

    TelemetryService(const IClock& clock, IBackendStore& store, const ServerConfig& config);

    /// Serves the two functions, and adds the job that drops what is past its retention.
    void Install(BackendServer& server);

    /// Drops the records that the service took longer ago than the settings keep them, once a day on one node.
    void RunRetention(std::int64_t now);

    /// The records that an account being purged sent.
    static void ForgetAccount(IStoreTransaction& transaction, const std::string& userId);

private:
    using Context = BackendServer::CallContext;

    std::string LogEvents(const Context& context);
    std::string SubmitCrashReport(const Context& context);
    /// Counts one of the caller's sendings, or throws ResourceExhausted past the limit.
    void Count(ChatRateLimiter& limiter, const std::string& userId);

    const IClock& _clock;
    IBackendStore& _store;
    const ServerConfig& _config;
    std::mutex _mutex;
    ChatRateLimiter _eventBatches;
    ChatRateLimiter _crashReports;
};

} // namespace brackwold
