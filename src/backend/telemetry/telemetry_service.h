#pragma once

#include "backend/backend_server.h"
#include "backend/guilds/chat_rate_limiter.h"
#include "backend/store/i_backend_store.h"
#include "backend/telemetry/telemetry_counts.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>

namespace brackwold {

class IClock;

/// Takes the games' analytics events and crash reports into the tables that the operators' tools read
/// (`brackwold-server events`, `crashes`). Each record is kept once for its sender and its id, so a batch that a
/// device sends again after a lost answer, or after a crash between sending it and marking it sent, adds nothing. The
/// caller is the token's account: no one sends in another's name, and no function reads the records back. What a node
/// takes is bounded whatever the number of accounts: each account's share of a minute and the node's of a second, and
/// what is beyond them is counted. Each table is bounded in size: a full one drops records for the new, the oldest of
/// the accounts that hold the most of it, and counts them.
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

    /// Brings a table that takes more than its bound (lowered since it filled) back within it: its richest accounts'
    /// oldest go, at most TrimRecordsPerStep records a step and a step each TrimPeriodMs on one node of them all, so
    /// that a trim never holds the database or the nodes' calls for long. Says once in the log that it trims, and once
    /// that it is done.
    void Trim(std::int64_t now);

    /// The records that an account being purged sent.
    static void ForgetAccount(IStoreTransaction& transaction, const std::string& userId);

    /// What was taken and dropped since the service started. Safe from any thread.
    TelemetryCounts Counts() const;

    /// An account whose sendings of the last minute reach this part of its share (a tenth: 2 of the 20 batches of
    /// events, 1 of the 10 crash reports), a device's backlog or a flood, takes at most half of a node's second. A game
    /// sends a batch of its events every 30 s.
    static constexpr int FrequentShareParts = 10;

    /// How long a table's size is taken as measured: the measure costs the database a look at the table's files (on
    /// SQLite, at its pages).
    static constexpr std::int64_t SizeCheckPeriodMs = 10'000;

    /// A trim's step: on a table of 500-byte records, some 0.5 MB a second.
    static constexpr std::int64_t TrimRecordsPerStep = 1'000;
    static constexpr std::int64_t TrimPeriodMs = 1'000;

private:
    using Context = BackendServer::CallContext;

    std::string LogEvents(const Context& context);
    std::string SubmitCrashReport(const Context& context);
    /// Counts one of the caller's sendings of `records` records, or throws ResourceExhausted past the caller's limit
    /// or the node's, counting them as dropped.
    void Count(ChatRateLimiter& limiter, const std::string& userId, KeptKind kind, int records);
    /// Keeps the records, each once, dropping as many of the richest accounts' oldest when the table is full.
    void Keep(KeptKind kind, std::span<const KeptRecord> records);
    /// The kind's bound in bytes, or 0 where the settings bound it not.
    std::int64_t BoundOf(KeptKind kind) const;
    /// The room that the kind's table takes: as last measured (again once SizeCheckPeriodMs has passed, or after a
    /// trim), with what this node added to it since, so that a flood between two measures does not carry it past its
    /// bound.
    std::int64_t TableBytes(KeptKind kind, std::int64_t now);
    /// Whether the kind's table holds as much as the settings keep.
    bool IsFull(KeptKind kind);
    void Drop(KeptKind kind, TelemetryDrop why, std::int64_t records);

    const IClock& _clock;
    IBackendStore& _store;
    const ServerConfig& _config;
    std::mutex _mutex;
    ChatRateLimiter _eventBatches;
    ChatRateLimiter _crashReports;
    /// The node's second and what it took in it, by kind; under the mutex.
    std::int64_t _second = 0;
    std::array<std::int64_t, 2> _takenThisSecond{};
    /// Each table's size as last measured, and when; under the mutex.
    std::array<std::int64_t, 2> _tableBytes{};
    std::array<std::optional<std::int64_t>, 2> _measuredAt;
    /// The room of what this node added since the last measure; when it last trimmed, and whether a trim is under
    /// way, for its lines in the log. Under the mutex.
    std::array<std::int64_t, 2> _addedBytes{};
    std::optional<std::int64_t> _trimmedAt;
    std::array<bool, 2> _trimming{};

    std::array<std::atomic<std::int64_t>, 2> _taken{};
    std::array<std::array<std::atomic<std::int64_t>, 4>, 2> _dropped{};
};

} // namespace brackwold
