/*
 * Turns a bench's failed calls into short reasons and counts how often each came up, and reads
 * from a node's metrics how many connections it turned away. Refused, Unanswered and Faulted each
 * build the reason for one kind of failure and hand it to Count; Text lists the result. There is
 * no lock here: threads that count at once need an object each, joined through Add afterwards.
 */
#include "backend/server/bench_failures.h"

#include "backend/server/wire.h"
#include "base/records/serialization.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace brackwold {

void FailedCalls::Refused(const HttpReply& reply) {
    try {
        // A body that is no such record makes this throw, and the call is then counted by its HTTP
        // status alone.
        const auto error = ParseRecord<Wire::WireError>(reply.Body, Wire::Format);
        Count(error.AccountCode != 0
                  ? fmt::format("{} {} with account code {}", reply.Status, EnumName(error.Status), error.AccountCode)
                  : fmt::format("{} {}", reply.Status, EnumName(error.Status)));
    } catch (const std::exception&) {
        Count(fmt::format("{} with no error in its body", reply.Status));
    }
}

void FailedCalls::Unanswered(const FunctionsError& error) {
    Count(error.Code == CallableStatusCode::DeadlineExceeded ? "no answer in time"
                                                             : "no answer as the connection closed or was not made");
}

void FailedCalls::Faulted(const std::exception& error) {
    std::string what = error.what();
    std::ranges::replace_if(what, [](char c) { return c == ',' || c == '(' || c == ')'; }, ' ');
    Count(fmt::format("the bench's own fault: {}", what));
}

void FailedCalls::Add(const FailedCalls& other) {
    for (const auto& [reason, times] : other._byReason)
        Count(reason, times);
}

// Both fields change here and nowhere else, so the total stays the sum of the counts by reason.
void FailedCalls::Count(std::string reason, long long times) {
    _byReason[std::move(reason)] += times;
    _total += times;
}

std::string FailedCalls::Text() const {
    std::vector<std::pair<std::string, long long>> reasons(_byReason.begin(), _byReason.end());
    // The map gives the reasons in alphabetical order and a stable sort keeps it among equal
    // counts, so equal counts give the same text.
    std::ranges::stable_sort(reasons, [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string text;
    for (const auto& [reason, times] : reasons)
        text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", reason, times);
    return text;
}

namespace {

/// The value of the metrics' line that begins with `name` and a space.
std::optional<long long> MetricValue(std::string_view text, std::string_view name) {
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t end = std::min(text.find('\n', from), text.size());
        const std::string_view line = text.substr(from, end - from);
        from = end + 1;
        // The space must follow at once, or a longer name that begins with this one would match.
        if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ' ')
            continue;
        const std::string_view value = line.substr(name.size() + 1);
        long long number = 0;
        const auto [stopped, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // The whole rest of the line must be an integer: 12 is taken, while 12.5 stops at the
        // point and the search goes on.
        if (error == std::errc() && stopped == value.data() + value.size())
            return number;
    }
    return std::nullopt;
}

} // namespace

std::optional<RefusedConnections> ReadRefusedConnections(const BackendUrl& url) {
    // For a second: right after a run, the node may not yet have seen all of the bench's connections close, and the
    // address's places that they held refuse this one too.
    for (int tries = 0; tries < 10; ++tries) {
        if (tries > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        try {
            HttpClientConnection connection(url);
            const HttpReply reply = connection.Send("GET", Wire::NodeMetrics, "", "");
            // Any other status ends the tries at once; only a FunctionsError leads to another.
            if (reply.Status != 200)
                return std::nullopt;
            const auto address = MetricValue(reply.Body, R"(brackwold_connections_refused_total{reason="address"})");
            const auto full = MetricValue(reply.Body, R"(brackwold_connections_refused_total{reason="full"})");
            if (!address || !full)
                return std::nullopt;
            return RefusedConnections{.AtAddressCap = *address, .Full = *full};
        } catch (const FunctionsError&) { // NOLINT(bugprone-empty-catch): the node may not be up yet; tried again
        }
    }
    return std::nullopt;
}

} // namespace brackwold
