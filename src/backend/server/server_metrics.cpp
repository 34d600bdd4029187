/*
 * Gathers a node's counts and renders them as one text for each request of the metrics. CountCall
 * fills two maps under a mutex, while the connection counts are public atomics that other code
 * changes directly. Text asks the probes for what the store, the telemetry and the tokens' key
 * have counted, then passes one Writer through the Write functions, which append to it family by
 * family. The parts are read one after another, so a text is no snapshot of a single instant.
 */
#include "backend/server/server_metrics.h"

#include <initializer_list>
#include <iterator>
#include <utility>

#include <fmt/format.h>

namespace brackwold {

// Counts one answer twice: by function and status in _calls, and by function alone in _latencies.
// An answer after 0.003 s, for example, adds one to its function's Count and to the ten buckets
// from 0.005 up, and leaves those of 0.001 and 0.0025 as they are.
void ServerMetrics::CountCall(std::string_view function, int status, std::chrono::steady_clock::duration took) {
    const double seconds = std::chrono::duration<double>(took).count();
    const std::scoped_lock lock(_mutex);
    // Leaves an entry that is there untouched, so the step below takes a new pair from 0 to 1 and
    // a known one up by one.
    const auto [call, addedCall] = _calls.try_emplace({std::string(function), status}, 0);
    ++call->second;
    // The map's std::less<> lets a string_view be looked up as it is; a string for the key is made
    // only at a function's first call.
    auto latency = _latencies.find(function);
    if (latency == _latencies.end())
        latency = _latencies.emplace(std::string(function), Latency{}).first;
    ++latency->second.Count;
    latency->second.Seconds += seconds;
    // The buckets are cumulative, as Prometheus wants them, so the loop goes on past the first
    // bound that fits. A call that took longer than the last bound, 10 s, enters no bucket and
    // shows only in Count and Seconds.
    for (std::size_t i = 0; i < Buckets.size(); ++i)
        if (seconds <= Buckets[i])
            ++latency->second.InBucket[i];
}

/// Where the series go, with the two comment lines that come before each family.
struct ServerMetrics::Writer {
    std::string Text;

    // Appends one line and its break, so formats must not end with a break themselves. A literal
    // brace, as around labels, is doubled in the format.
    template <typename... Args>
    void Line(fmt::format_string<Args...> format, Args&&... args) {
        fmt::format_to(std::back_inserter(Text), format, std::forward<Args>(args)...);
        Text += '\n';
    }

    // Must come once for each family and before its series. The help text is written unescaped, so
    // it may hold no line break or backslash.
    void Head(std::string_view name, std::string_view type, std::string_view help) {
        Line("# HELP {} {}\n# TYPE {} {}", name, help, name, type);
    }

    /// A series of one value.
    void Single(std::string_view name, std::string_view type, std::string_view help, std::int64_t value) {
        Head(name, type, help);
        Line("{} {}", name, value);
    }

    /// A counter whose series are told apart by the reason of what they count.
    void Reasons(std::string_view name, std::string_view help,
                 std::initializer_list<std::pair<std::string_view, std::int64_t>> counts) {
        // The type is fixed, so this suits only counts that never fall. A pair {"full", 3} becomes
        // the series name{reason="full"} 3.
        Head(name, "counter", help);
        for (const auto& [reason, count] : counts)
            Line("{}{{reason=\"{}\"}} {}", name, reason, count);
    }
};

namespace {

using Writer = ServerMetrics::Writer;

void WriteStore(Writer& out, const StoreStatistics& store) {
    out.Head("brackwold_database_round_trips_total", "counter", "Requests sent to the database and answered.");
    out.Line("brackwold_database_round_trips_total {}", store.RoundTrips);
    out.Head("brackwold_database_outages_total", "counter", "Times the database went out of reach.");
    out.Line("brackwold_database_outages_total {}", store.Outages);
    out.Head("brackwold_database_up", "gauge", "1 while the database answered the last use, else 0.");
    out.Line("brackwold_database_up {}", store.Answers ? 1 : 0);
    // A store without connections gets no family at all, rather than zeros that would read as an
    // idle pool.
    if (store.HasConnections) {
        out.Head("brackwold_database_connections", "gauge",
                 "The store's connections that hold a session with the database, by state: in use by a call, idle, "
                 "or the change channel's.");
        out.Line("brackwold_database_connections{{state=\"in_use\"}} {}", store.ConnectionsInUse);
        out.Line("brackwold_database_connections{{state=\"idle\"}} {}", store.ConnectionsIdle);
        out.Line("brackwold_database_connections{{state=\"channel\"}} {}", store.ChannelConnections);
    }
}

void WriteTelemetry(Writer& out, const TelemetryCounts& telemetry) {
    // These names are matched by position with the arrays in TelemetryCounts: Dropped[1][2] is
    // written as kind "crash", reason "node". A change of order or size there has to be made here
    // too.
    constexpr std::array<std::string_view, 2> kinds = {"event", "crash"};
    constexpr std::array<std::string_view, 4> reasons = {"malformed", "account", "node", "full"};
    out.Head("brackwold_telemetry_taken_total", "counter",
             "Analytics events and crash reports kept, each once however often its device sent it.");
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        out.Line("brackwold_telemetry_taken_total{{kind=\"{}\"}} {}", kinds[kind], telemetry.Taken[kind]);
    out.Head("brackwold_telemetry_dropped_total", "counter",
             "Analytics events and crash reports not kept: malformed, over their account's share, over the node's, or "
             "dropped from a full table for new ones, the oldest of the accounts that hold the most of it.");
    // Pairs that counted nothing are written as well, so all eight series are there from the first
    // text on.
    for (std::size_t kind = 0; kind < kinds.size(); ++kind)
        for (std::size_t reason = 0; reason < reasons.size(); ++reason)
            out.Line("brackwold_telemetry_dropped_total{{kind=\"{}\",reason=\"{}\"}} {}", kinds[kind], reasons[reason],
                     telemetry.Dropped[kind][reason]);
}

} // namespace

// Holds the lock for the whole of the writing, so CountCall waits meanwhile, but both families
// agree: with three answers of status 200 and one of 500 for a function, its latency count is 4.
void ServerMetrics::WriteCalls(Writer& out) const {
    const std::scoped_lock lock(_mutex);
    out.Head("brackwold_calls_total", "counter", "Requests answered, by function (or route) and HTTP status.");
    // The function's name goes into the label unescaped, so CountCall must not be given one with a
    // quote, a backslash or a line break.
    for (const auto& [key, count] : _calls)
        out.Line("brackwold_calls_total{{function=\"{}\",status=\"{}\"}} {}", key.first, key.second, count);
    out.Head("brackwold_call_seconds", "histogram", "Time from a whole request to its answer, by function.");
    for (const auto& [function, latency] : _latencies) {
        // InBucket is cumulative already and is written as it stands; adding the buckets up here
        // would count calls twice.
        for (std::size_t i = 0; i < Buckets.size(); ++i)
            out.Line("brackwold_call_seconds_bucket{{function=\"{}\",le=\"{}\"}} {}", function, Buckets[i],
                     latency.InBucket[i]);
        // The bucket without a bound holds every call, which is Count, so it needs no place in the
        // array. A call of 12 s shows in this bucket only.
        out.Line("brackwold_call_seconds_bucket{{function=\"{}\",le=\"+Inf\"}} {}", function, latency.Count);
        // Sum divided by count gives the mean time of a call, across all its statuses.
        out.Line("brackwold_call_seconds_sum{{function=\"{}\"}} {}", function, latency.Seconds);
        out.Line("brackwold_call_seconds_count{{function=\"{}\"}} {}", function, latency.Count);
    }
}

// Takes no lock: each atomic is loaded by itself, so numbers that belong together may differ for a
// moment by what changes between two loads. A field that can fall must be written as a gauge,
// since a counter's fall is read as a restart.
void ServerMetrics::WriteConnections(Writer& out) const {
    out.Single("brackwold_connections", "gauge", "Connections open, HTTP and WebSocket.", Connections.load());
    // The label "address_pace" is the field RefusedForAllowance; the other two go by nearly the
    // same names as their fields.
    out.Reasons("brackwold_connections_refused_total",
                "Connections closed as they came: their address held its share, or had its own closed for its next "
                "past its allowance, or the node was full with none idle.",
                {{"address", RefusedForAddress.load()},
                 {"address_pace", RefusedForAllowance.load()},
                 {"full", RefusedFull.load()}});
    out.Single("brackwold_unknown_tokens_refused_total", "counter",
               "Requests and listeners with a token that this service did not issue, refused unread (401), as their "
               "address's tokens had named no account past its allowance.",
               UnknownTokensRefused.load());
    out.Single("brackwold_token_lookups_deferred_total", "counter",
               "Requests and listeners with a token that this service issued but that named no account here lately, "
               "looked up a second late, as their address's tokens had named no account past its allowance.",
               TokenLookupsDeferred.load());
    out.Single("brackwold_sign_ins_refused_total", "counter",
               "Sign-ins refused for now (429), as their device or their address had signed in, or made accounts, "
               "as often as it may in an hour.",
               SignInsRefused.load());
    out.Single(
        "brackwold_connections_evicted_total", "counter",
        "Idle connections, and those whose bodies had done least for their time, closed to make room for new ones or "
        "for a body that came faster.",
        Evicted.load());
    // These are counted in brackwold_connections too, so the two must not be added: with 10
    // connections and 4 WebSockets, 6 are plain HTTP.
    out.Single("brackwold_websockets", "gauge",
               "WebSockets open, among the connections; they may hold all of the node's cap but a tenth, which stays "
               "for calls.",
               WebSockets.load());
    out.Reasons("brackwold_websockets_refused_total",
                "WebSockets declined as they came: the node held as many as it may and none could make room (503), or "
                "their address held all of its share but a tenth (429).",
                {{"full", WebSocketsRefusedFull.load()}, {"address", WebSocketsRefusedForAddress.load()}});
    out.Single("brackwold_listeners", "gauge", "Listeners open on the node's WebSockets.", Listeners.load());
    out.Reasons("brackwold_listeners_refused_total",
                "Listeners refused as their WebSocket held as many as it may, or their account as many WebSockets "
                "with listeners on the node as it may, or as many listeners.",
                {{"connection", ListenersRefusedForConnection.load()},
                 {"account_sockets", ListenersRefusedForSockets.load()},
                 {"account_listeners", ListenersRefusedForListeners.load()}});
    out.Single("brackwold_body_bytes", "gauge",
               "What the bodies of the requests under way take of the node's budget: each what has come of it and a "
               "little more, from its head to its answer.",
               BodyBytes.load());
    out.Reasons("brackwold_bodies_refused_total",
                "Requests refused for now as their bodies came, as the bodies under way held the node's budget (503) "
                "or their account's share (429), and none had done less for its time.",
                {{"full", BodiesRefusedFull.load()}, {"account", BodiesRefusedForAccount.load()}});
    out.Single(
        "brackwold_answer_bytes", "gauge",
        "What the answers being written take of the node's budget: each that its client's socket may not take at "
        "once, from its making until its client has read it, and each snapshot's encoding that WebSockets hold to "
        "send, once however many send it.",
        AnswerBytes.load());
    out.Reasons("brackwold_answers_refused_total",
                "Answers refused for now, as the answers being written held the node's budget (503) or their "
                "account's share (429).",
                {{"full", AnswersRefusedFull.load()}, {"account", AnswersRefusedForAccount.load()}});
    out.Single("brackwold_slow_readers_ended_total", "counter",
               "Connections ended as their clients read an answer or a WebSocket's messages too slowly to be a real "
               "client's.",
               SlowReadersEnded.load());
    out.Reasons("brackwold_websockets_ended_for_answers_total",
                "WebSockets ended as a snapshot that waited for its client found the answers being written holding the "
                "node's budget or its account's share; the client connects again and is sent snapshots.",
                {{"full", WebSocketsEndedFull.load()}, {"account", WebSocketsEndedForAccount.load()}});
}

// Calls the probes outside the lock, which WriteCalls takes and gives back by itself. Each probe
// may be empty, and is tested first because calling an empty std::function throws. Ready is not
// asked here.
std::string ServerMetrics::Text(const NodeProbes& probes) const {
    // Asked once and used twice, so the schema version further down comes from the same reading as
    // the database's other series.
    const StoreStatistics store = probes.Store ? probes.Store() : StoreStatistics{};
    Writer out;
    WriteCalls(out);
    WriteConnections(out);
    WriteStore(out, store);
    // Without this probe the family is left out, as a zero would claim that listeners are up to
    // date.
    if (probes.ListenersLag) {
        out.Head("brackwold_listeners_lag_seconds", "gauge",
                 "How long a change may have waited for its listeners: since the last poll of the change feed began.");
        out.Line("brackwold_listeners_lag_seconds {:.3f}", probes.ListenersLag());
    }
    out.Head("brackwold_schema_version", "gauge", "The version of the database's schema.");
    out.Line("brackwold_schema_version {}", store.SchemaVersion);
    out.Head("brackwold_build_info", "gauge", "The node's release, as a label.");
    // The value is always 1; what matters is the label, which can be joined to other series.
    out.Line("brackwold_build_info{{version=\"{}\"}} 1", BRACKWOLD_VERSION);
    out.Head("brackwold_start_time_seconds", "gauge", "When the node started, in seconds since 1970.");
    // Set when this object was made and constant from then on, so a new value tells of a restart.
    out.Line("brackwold_start_time_seconds {:.3f}", _startTime);
    // Without a probe the families are still written, from default-made counts; the same goes for
    // the tokens' key below.
    WriteTelemetry(out, probes.Telemetry ? probes.Telemetry() : TelemetryCounts{});
    const SharedTokenSeal::Changes key = probes.TokenKey ? probes.TokenKey() : SharedTokenSeal::Changes{};
    out.Reasons("brackwold_token_key_changes_total",
                "Times the node's key of the tokens' tags changed under it: it took the database's in place of its "
                "own (renewed, or made anew by a node that found none), or put its own back where none was kept.",
                {{"adopted", key.Adopted}, {"restored", key.Restored}});
    // A member of a local is not moved by itself on return, so without std::move the whole text
    // would be copied.
    return std::move(out.Text);
}

} // namespace brackwold
