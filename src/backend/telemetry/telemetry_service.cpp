#include "backend/telemetry/telemetry_service.h"

#include "backend/protocol/backend_functions.h"
#include "backend/protocol/telemetry_messages.h"
#include "backend/request_content.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "backend/telemetry/crash_signature.h"
#include "base/json/json.h"
#include "base/log/log.h"
#include "base/time/i_clock.h"

#include <algorithm>
#include <utility>

namespace brackwold {

using SocialDocuments::Answer;

namespace {

constexpr std::int64_t MsPerMinute = 60 * 1000;
constexpr std::int64_t MsPerDay = 24 * 60 * MsPerMinute;
constexpr const char* RetentionJob = "telemetry-retention";

/// A device's GUID: letters, digits and dashes.
bool IsRecordId(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::ranges::all_of(id, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
    });
}

/// The platforms of the device's log: analytics, attribution, and the performance figures.
bool IsPlatform(std::string_view platform) {
    return platform == "analytics" || platform == "attribution" || platform == "telemetry";
}

bool IsName(std::string_view name, bool mayBeEmpty = false) {
    return (mayBeEmpty || !name.empty()) && name.size() <= TelemetryService::MaxNameBytes &&
           std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

std::optional<std::int64_t> TimeOf(std::string_view text) {
    const std::optional<DateTimeOffset> time = DateTimeOffset::TryParse(text);
    if (!time)
        return std::nullopt;
    return time->ToUnixTimeMilliseconds();
}

/// The parameters as an object, or none for anything else.
std::optional<Json> ParametersOf(std::string_view text) {
    if (text.size() > TelemetryService::MaxParameterBytes)
        return std::nullopt;
    try {
        Json parameters = ParseJson(text.empty() ? "{}" : text);
        if (parameters.is_object())
            return parameters;
        return std::nullopt;
    } catch (const std::exception&) {
        // Not JSON at all: the event is malformed, and the answer counts it.
        return std::nullopt;
    }
}

} // namespace

TelemetryService::TelemetryService(const IClock& clock, IBackendStore& store, const ServerConfig& config)
    : _clock(clock),
      _store(store),
      _config(config),
      _eventBatches(config.Telemetry.EventBatchesPerMinute, MsPerMinute),
      _crashReports(config.Telemetry.CrashReportsPerMinute, MsPerMinute) {}

void TelemetryService::Install(BackendServer& server) {
    server.AddFunction(BackendFunctions::LogAnalyticsEventsFunc,
                       [this](const Context& context) { return LogEvents(context); });
    server.AddFunction(BackendFunctions::SubmitCrashReportFunc,
                       [this](const Context& context) { return SubmitCrashReport(context); });
    server.AddJob([this](std::int64_t now) { RunRetention(now); });
    server.AddStep([this](std::int64_t now) { Trim(now); });
}

namespace {

std::size_t IndexOf(KeptKind kind) {
    return kind == KeptKind::AnalyticsEvent ? 0 : 1;
}

} // namespace

void TelemetryService::Drop(KeptKind kind, TelemetryDrop why, std::int64_t records) {
    _dropped[IndexOf(kind)][static_cast<std::size_t>(why)] += records;
}

TelemetryCounts TelemetryService::Counts() const {
    TelemetryCounts counts;
    for (std::size_t kind = 0; kind < 2; ++kind) {
        counts.Taken[kind] = _taken[kind].load();
        for (std::size_t why = 0; why < counts.Dropped[kind].size(); ++why)
            counts.Dropped[kind][why] = _dropped[kind][why].load();
    }
    return counts;
}

void TelemetryService::Count(ChatRateLimiter& limiter, const std::string& userId, KeptKind kind, int records) {
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    const int perSecond = kind == KeptKind::AnalyticsEvent ? _config.Telemetry.NodeEventsPerSecond
                                                           : _config.Telemetry.NodeCrashReportsPerSecond;
    const std::lock_guard lock(_mutex);
    if (now / 1000 != _second) {
        _second = now / 1000;
        _takenThisSecond = {};
    }
    std::int64_t& taken = _takenThisSecond[IndexOf(kind)];
    // The node's bound first: a sending that it refuses does not use up the account's share. Accounts are free, and a
    // few that send at their share could fill every second before a device that sends now and then came: an account
    // that sends often fills only half of a second, and the rest is for those that do not.
    const int share = kind == KeptKind::AnalyticsEvent ? _config.Telemetry.EventBatchesPerMinute
                                                       : _config.Telemetry.CrashReportsPerMinute;
    const bool sendsOften = limiter.Count(userId, now) >= std::max(share / FrequentShareParts, 1);
    if (perSecond > 0 && taken + records > (sendsOften ? perSecond - perSecond / 2 : perSecond)) {
        Drop(kind, TelemetryDrop::Node, records);
        throw FunctionsError::Limited(1000 - now % 1000);
    }
    if (!limiter.TryCount(userId, now)) {
        Drop(kind, TelemetryDrop::Account, records);
        throw FunctionsError::Limited(limiter.Wait(userId, now));
    }
    taken += records;
}

std::int64_t TelemetryService::BoundOf(KeptKind kind) const {
    const int megabytes = kind == KeptKind::AnalyticsEvent ? _config.Telemetry.MaxAnalyticsMegabytes
                                                           : _config.Telemetry.MaxCrashReportMegabytes;
    return megabytes > 0 ? std::int64_t{megabytes} << 20 : 0;
}

std::int64_t TelemetryService::TableBytes(KeptKind kind, std::int64_t now) {
    const std::size_t index = IndexOf(kind);
    {
        const std::lock_guard lock(_mutex);
        const std::optional<std::int64_t> at = _measuredAt[index];
        // One caller measures while the others go by the last measure. A clock set back measures again.
        if (at && now >= *at && now - *at < SizeCheckPeriodMs)
            return _tableBytes[index] + _addedBytes[index];
        _measuredAt[index] = now;
    }
    std::int64_t bytes = 0;
    _store.Read([&](IStoreTransaction& transaction) { bytes = transaction.KeptBytes(kind); });
    const std::lock_guard lock(_mutex);
    _tableBytes[index] = bytes;
    _addedBytes[index] = 0;
    return bytes;
}

bool TelemetryService::IsFull(KeptKind kind) {
    const std::int64_t bound = BoundOf(kind);
    return bound > 0 && TableBytes(kind, _clock.UtcNow().ToUnixTimeMilliseconds()) >= bound;
}

std::string TelemetryService::LogEvents(const Context& context) {
    const auto request = Content<LogAnalyticsEventsRequest>(context.Request);
    const auto events = static_cast<std::int64_t>(request.Events.size());
    if (events > _config.Telemetry.MaxEventsPerBatch) {
        Drop(KeptKind::AnalyticsEvent, TelemetryDrop::Malformed, events);
        throw FunctionsError(CallableStatusCode::ResourceExhausted);
    }
    Count(_eventBatches, context.UserId, KeptKind::AnalyticsEvent, static_cast<int>(events));
    // A malformed event is left out and counted in the answer: refusing the batch would have the device send it
    // again and again, and hold back the good events behind it.
    const std::int64_t now = _clock.UtcNow().ToUnixTimeMilliseconds();
    LogAnalyticsEventsResponse response;
    std::vector<KeptRecord> records;
    records.reserve(request.Events.size());
    for (const AnalyticsEventDto& event : request.Events) {
        const std::optional<std::int64_t> at = TimeOf(event.Time);
        const std::optional<Json> parameters = ParametersOf(event.Parameters);
        if (!IsRecordId(event.Id) || !IsPlatform(event.Platform) || !IsName(event.Name) || !at || !parameters) {
            ++response.Dropped;
            continue;
        }
        records.push_back({.Environment = context.Request.Environment,
                           .UserId = context.UserId,
                           .Id = event.Id,
                           .Name = event.Name,
                           .AtMs = *at,
                           .ReceivedMs = now,
                           .Json = JsonText(Json{{"platform", event.Platform}, {"params", *parameters}})});
    }
    Drop(KeptKind::AnalyticsEvent, TelemetryDrop::Malformed, response.Dropped);
    if (!records.empty())
        Keep(KeptKind::AnalyticsEvent, records);
    return Answer(response);
}

std::string TelemetryService::SubmitCrashReport(const Context& context) {
    const auto report = Content<CrashReportDto>(context.Request);
    const std::optional<std::int64_t> at = TimeOf(report.Time);
    if (!IsRecordId(report.Id) || (report.Kind != "fatal" && report.Kind != "error") || !IsName(report.Reason, true) ||
        !IsName(report.Build, true) || !IsName(report.UserId, true) || report.Message.size() > MaxMessageBytes ||
        report.Stack.size() > MaxStackBytes || report.Breadcrumbs.size() > MaxBreadcrumbs || !at ||
        !std::ranges::all_of(report.Breadcrumbs,
                             [](const std::string& line) { return line.size() <= MaxBreadcrumbBytes; })) {
        Drop(KeptKind::CrashReport, TelemetryDrop::Malformed, 1);
        throw FunctionsError(CallableStatusCode::InvalidArgument);
    }
    Count(_crashReports, context.UserId, KeptKind::CrashReport, 1);
    const KeptRecord record{.Environment = context.Request.Environment,
                            .UserId = context.UserId,
                            .Id = report.Id,
                            .Name = CrashSignature::Of(report),
                            .AtMs = *at,
                            .ReceivedMs = _clock.UtcNow().ToUnixTimeMilliseconds(),
                            .Json = Serialize(report)};
    Keep(KeptKind::CrashReport, std::span(&record, 1));
    return Answer(EmptyResponse{});
}

void TelemetryService::Keep(KeptKind kind, std::span<const KeptRecord> records) {
    // A full table takes the new all the same, and makes room for them by dropping as many, the oldest of the
    // accounts that hold the most of it: the operators' tools read what is happening now, a few accounts' flood turns
    // over their own and no other player's history, and the games cannot tell, nor should they send them again.
    const bool full = IsFull(kind);
    KeptChange change;
    _store.Write([&](IStoreTransaction& transaction) { change = transaction.Keep(kind, records, full); });
    Drop(kind, TelemetryDrop::Full, change.Dropped);
    // What a full table took, it made room for; what one with room took counts towards its next measure.
    if (!full) {
        std::int64_t added = 0;
        for (const KeptRecord& record : records)
            added += KeptBytesOf(record) + KeptRowOverheadBytes;
        const std::lock_guard lock(_mutex);
        _addedBytes[IndexOf(kind)] += added;
    }
    // A batch sent again, its answer lost, is kept once and counted once.
    _taken[IndexOf(kind)] += change.Taken;
}

void TelemetryService::RunRetention(std::int64_t now) {
    std::int64_t dropped = 0;
    _store.Write([&](IStoreTransaction& transaction) {
        dropped = 0;
        if (!transaction.TakeJobRun(RetentionJob, now, MsPerDay))
            return;
        dropped += transaction.RemoveKeptBefore(KeptKind::AnalyticsEvent,
                                                now - _config.Telemetry.AnalyticsRetentionDays * MsPerDay);
        dropped += transaction.RemoveKeptBefore(KeptKind::CrashReport,
                                                now - _config.Telemetry.CrashReportRetentionDays * MsPerDay);
    });
    if (dropped > 0)
        LogInfo("Dropped {} analytics events and crash reports past their retention", dropped);
}

void TelemetryService::Trim(std::int64_t now) {
    {
        const std::lock_guard lock(_mutex);
        if (_trimmedAt && now >= *_trimmedAt && now - *_trimmedAt < TrimPeriodMs)
            return;
        _trimmedAt = now;
    }
    for (const KeptKind kind : {KeptKind::AnalyticsEvent, KeptKind::CrashReport}) {
        const std::size_t index = IndexOf(kind);
        const char* table = kind == KeptKind::AnalyticsEvent ? "analytics_events" : "crash_reports";
        const std::int64_t bound = BoundOf(kind);
        const std::int64_t bytes = bound > 0 ? TableBytes(kind, now) : 0;
        if (bytes <= bound) {
            bool wasTrimming = false;
            {
                const std::lock_guard lock(_mutex);
                wasTrimming = std::exchange(_trimming[index], false);
            }
            if (wasTrimming)
                LogInfo("The {} table is within its bound of {} MB again", table, bound >> 20);
            continue;
        }
        // One node a step, on the table as it is now: nodes that each trimmed by a measure of their own would take
        // the excess once each.
        KeptTrim trim;
        std::int64_t measured = 0;
        _store.Write([&](IStoreTransaction& transaction) {
            trim = {};
            measured = 0;
            if (!transaction.TakeJobRun(kind == KeptKind::AnalyticsEvent ? "telemetry-trim-events"
                                                                         : "telemetry-trim-crashes",
                                        now, TrimPeriodMs))
                return;
            measured = transaction.KeptBytes(kind);
            if (measured > bound)
                trim = transaction.TrimKept(kind, TrimRecordsPerStep, measured - bound);
        });
        Drop(kind, TelemetryDrop::Full, trim.Records);
        const bool wellOver = measured - bound > bound / 10;
        bool began = false;
        {
            const std::lock_guard lock(_mutex);
            // Measured again at the next step, which goes by what this one left.
            _measuredAt[index].reset();
            began = !_trimming[index] && wellOver;
            _trimming[index] = _trimming[index] || wellOver;
        }
        // A flood keeps a full table a little over now and then, which its drops count; a table well over its bound
        // (one lowered since it filled) is told.
        if (began)
            LogInfo("The {} table takes {} MB, over its bound of {} MB: its oldest records go, {} a second at most, "
                    "the accounts that hold the most of it first",
                    table, measured >> 20, bound >> 20, TrimRecordsPerStep * 1000 / TrimPeriodMs);
    }
}

void TelemetryService::ForgetAccount(IStoreTransaction& transaction, const std::string& userId) {
    transaction.RemoveKeptOf(userId);
}

} // namespace brackwold
