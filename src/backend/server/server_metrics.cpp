#include "backend/server/server_metrics.h"

#include <iterator>

#include <fmt/format.h>

namespace brackwold {

void ServerMetrics::CountCall(std::string_view function, int status, std::chrono::steady_clock::duration took) {
    const double seconds = std::chrono::duration<double>(took).count();
    const std::scoped_lock lock(_mutex);
    const auto [call, addedCall] = _calls.try_emplace({std::string(function), status}, 0);
    ++call->second;
    auto latency = _latencies.find(function);
    if (latency == _latencies.end())
        latency = _latencies.emplace(std::string(function), Latency{}).first;
    ++latency->second.Count;
    latency->second.Seconds += seconds;
    for (std::size_t i = 0; i < Buckets.size(); ++i)
        if (seconds <= Buckets[i])
            ++latency->second.InBucket[i];
}

std::string ServerMetrics::Text(const NodeProbes& probes) const {
    const StoreStatistics store = probes.Store ? probes.Store() : StoreStatistics{};
    std::string text;
    auto out = std::back_inserter(text);
    const auto head = [&](std::string_view name, std::string_view type, std::string_view help) {
        fmt::format_to(out, "# HELP {} {}\n# TYPE {} {}\n", name, help, name, type);
    };
    {
        const std::scoped_lock lock(_mutex);
        head("brackwold_calls_total", "counter", "Requests answered, by function (or route) and HTTP status.");
        for (const auto& [key, count] : _calls)
            fmt::format_to(out, "brackwold_calls_total{{function=\"{}\",status=\"{}\"}} {}\n", key.first, key.second,
                           count);
        head("brackwold_call_seconds", "histogram", "Time from a whole request to its answer, by function.");
        for (const auto& [function, latency] : _latencies) {
            for (std::size_t i = 0; i < Buckets.size(); ++i)
                fmt::format_to(out, "brackwold_call_seconds_bucket{{function=\"{}\",le=\"{}\"}} {}\n", function,
                               Buckets[i], latency.InBucket[i]);
            fmt::format_to(out, "brackwold_call_seconds_bucket{{function=\"{}\",le=\"+Inf\"}} {}\n", function,
                           latency.Count);
            fmt::format_to(out, "brackwold_call_seconds_sum{{function=\"{}\"}} {}\n", function, latency.Seconds);
            fmt::format_to(out, "brackwold_call_seconds_count{{function=\"{}\"}} {}\n", function, latency.Count);
        }
    }
    head("brackwold_connections", "gauge", "Connections open, HTTP and WebSocket.");
    fmt::format_to(out, "brackwold_connections {}\n", Connections.load());
    head("brackwold_connections_refused_total", "counter",
         "Connections closed as they came: their address held its share, or the node was full with none idle.");
    fmt::format_to(out, "brackwold_connections_refused_total{{reason=\"address\"}} {}\n", RefusedForAddress.load());
    fmt::format_to(out, "brackwold_connections_refused_total{{reason=\"full\"}} {}\n", RefusedFull.load());
    head("brackwold_connections_evicted_total", "counter", "Idle connections closed to make room for new ones.");
    fmt::format_to(out, "brackwold_connections_evicted_total {}\n", Evicted.load());
    head("brackwold_listeners", "gauge", "Listeners open on the node's WebSockets.");
    fmt::format_to(out, "brackwold_listeners {}\n", Listeners.load());
    head("brackwold_database_round_trips_total", "counter", "Requests sent to the database and answered.");
    fmt::format_to(out, "brackwold_database_round_trips_total {}\n", store.RoundTrips);
    head("brackwold_database_outages_total", "counter", "Times the database went out of reach.");
    fmt::format_to(out, "brackwold_database_outages_total {}\n", store.Outages);
    head("brackwold_database_up", "gauge", "1 while the database answered the last use, else 0.");
    fmt::format_to(out, "brackwold_database_up {}\n", store.Reachable ? 1 : 0);
    if (store.HasConnections) {
        head("brackwold_database_connections", "gauge",
             "The store's connections that hold a session with the database, by state: in use by a call, idle, or the "
             "change channel's.");
        fmt::format_to(out, "brackwold_database_connections{{state=\"in_use\"}} {}\n", store.ConnectionsInUse);
        fmt::format_to(out, "brackwold_database_connections{{state=\"idle\"}} {}\n", store.ConnectionsIdle);
        fmt::format_to(out, "brackwold_database_connections{{state=\"channel\"}} {}\n", store.ChannelConnections);
    }
    if (probes.ListenersLag) {
        head("brackwold_listeners_lag_seconds", "gauge",
             "How long a change may have waited for its listeners: since the last poll of the change feed began.");
        fmt::format_to(out, "brackwold_listeners_lag_seconds {:.3f}\n", probes.ListenersLag());
    }
    head("brackwold_schema_version", "gauge", "The version of the database's schema.");
    fmt::format_to(out, "brackwold_schema_version {}\n", store.SchemaVersion);
    head("brackwold_build_info", "gauge", "The node's release, as a label.");
    fmt::format_to(out, "brackwold_build_info{{version=\"{}\"}} 1\n", BRACKWOLD_VERSION);
    head("brackwold_start_time_seconds", "gauge", "When the node started, in seconds since 1970.");
    fmt::format_to(out, "brackwold_start_time_seconds {:.3f}\n", _startTime);
    const TelemetryCounts telemetry = probes.Telemetry ? probes.Telemetry() : TelemetryCounts{};
    constexpr std::array<std::string_view, 2> kinds = {"event", "crash"};
    constexpr std::array<std::string_view, 4> reasons = {"malformed", "account", "node", "full"};
    head("brackwold_telemetry_taken_total", "counter", "Analytics events and crash reports kept.");
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        fmt::format_to(out, "brackwold_telemetry_taken_total{{kind=\"{}\"}} {}\n", kinds[kind], telemetry.Taken[kind]);
    head("brackwold_telemetry_dropped_total", "counter",
         "Analytics events and crash reports not kept: malformed, over their account's share, over the node's, or "
         "the oldest of a full table, dropped for new ones.");
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        for (std::size_t reason = 0; reason < reasons.size(); ++reason)
            fmt::format_to(out, "brackwold_telemetry_dropped_total{{kind=\"{}\",reason=\"{}\"}} {}\n", kinds[kind],
                           reasons[reason], telemetry.Dropped[kind][reason]);
    return text;
}

} // namespace brackwold
