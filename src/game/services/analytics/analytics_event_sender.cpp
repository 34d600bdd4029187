/*
 * Reads the unsent end of the event log into a queue, adds each newly logged line, and sends the
 * queue to the backend in batches. Log lines, sign-in and changes between foreground and
 * background all lead to Wake, which starts SendOwed unless it is already running. SendOwed copies
 * a batch from the front of the queue and erases it only after the backend has accepted it, then
 * marks the last id in a file. At the next launch ReadOwed looks for that mark to find where to go
 * on.
 */
#include "game/services/analytics/analytics_event_sender.h"

#include "backend/protocol/retry_pause.h"
#include "base/crypto/digest.h"
#include "base/crypto/encoding.h"
#include "base/files/i_file_system.h"
#include "base/json/json.h"
#include "base/log/log.h"
#include "base/tasks/waits.h"
#include "game/app/game_options.h"
#include "game/app/time/i_dispatcher.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/services/analytics/analytics_event_log.h"

#include <algorithm>
#include <utility>

namespace brackwold {

namespace {

// Both are handed to GrowingPause. A backend that asks for more than 600 seconds still gets it, as
// SendOwed takes the longer wait.
constexpr float FirstRetrySeconds = 30;
constexpr float LastRetrySeconds = 600;

// The lines are views into `text`, which has to outlive them. Blank lines are left out.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        // A line without its break was being written when the game ended, and is not in the log.
        if (end == std::string_view::npos)
            break;
        if (end > 0)
            lines.push_back(rest.substr(0, end));
        rest = rest.substr(end + 1);
    }
    return lines;
}

} // namespace

std::optional<AnalyticsEventDto> AnalyticsEventSender::EventOf(std::string_view wholeLine) {
    // The parsing and the fallback id both use this part and not the whole line, so torn text in
    // front changes neither.
    const std::string_view line = AnalyticsEventLog::EventPart(wholeLine);
    Json event;
    try {
        event = ParseJson(line);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!event.is_object())
        return std::nullopt;
    const std::string platform = event.value("platform", "");
    const std::string name = platform == "attribution" ? event.value("token", "") : event.value("event", "");
    const Json parameters = event.value("params", Json::object());
    // Lines of builds from before the ids count by their content, which is the same each time it is sent.
    const std::string id = event.contains("id") && event["id"].is_string() ? event["id"].get<std::string>()
                                                                           : ToHex(Sha256(line)).substr(0, 32);
    return AnalyticsEventDto{.Id = id,
                             .Platform = platform,
                             .Name = name,
                             .Time = event.value("time", ""),
                             .Parameters = parameters.is_object() ? JsonText(parameters) : "{}"};
}

void AnalyticsEventSender::Initialize() {
    if (!_options || _options->BackendUrl.empty())
        return;
    // Read before subscribing: lines already in the file come from here and later ones from the
    // subscription, so none is queued twice.
    ReadOwed();
    _log.Appended().Subscribe([this](const std::string& line) { Owe(line); }).AddTo(_disposer);
    _authentication.IsAuthenticated().IfTrue().Subscribe([this] { Wake(); }).AddTo(_disposer);
    _dispatcher.OnApplicationPause().Subscribe([this](bool isAway) { GoAway(isAway); }).AddTo(_disposer);
    _dispatcher.OnApplicationQuit().Subscribe([this] { SendOnQuit(); }).AddTo(_disposer);
}

// Cancelling ends a running pause between batches, and the loop goes on because SendOwed
// suppresses that cancellation. A wait after a failed batch has no such token and runs its full
// time. A cancelled source stays cancelled, so coming back needs a new one.
void AnalyticsEventSender::GoAway(bool isAway) {
    _isAway = isAway;
    if (isAway)
        _pause.Cancel();
    else
        _pause = CancellationTokenSource();
    Wake();
}

void AnalyticsEventSender::SendOnQuit() {
    // While a call is out its events are still at the front of the queue, and NextBatch would pick
    // them again.
    if (_isCalling || _owed.empty() || !_authentication.IsAuthenticated().Value())
        return;
    // The call does not get the disposer's token, so disposing of this object does not cancel it.
    // Nothing is erased or marked, so the next launch sends these events again under the same ids.
    _backend.LogAnalyticsEvents(NextBatch(), {}).Forget();
}

void AnalyticsEventSender::ReadOwed() {
    _owed.clear();
    _overflowed = false;
    std::string last;
    std::string older;
    std::string current;
    try {
        if (const std::optional<std::string> sent = _files.Read(SentPath, 4096))
            last = ParseJson(*sent).value("Last", "");
        older = _files.Read(AnalyticsEventLog::OlderPath, 2 * AnalyticsEventLog::MaxBytes).value_or("");
        current = _files.Read(AnalyticsEventLog::Path, 2 * AnalyticsEventLog::MaxBytes).value_or("");
    } catch (const std::exception& error) {
        // The events wait in the log for a launch that can read it.
        LogWarning("Analytics: the log could not be read to send it: {}", error.what());
        return;
    }
    // The older file goes first, to keep the events in the order they were logged.
    std::vector<std::string_view> lines = LinesOf(older);
    for (const std::string_view line : LinesOf(current))
        lines.push_back(line);
    // Past the last one sent; all of them when it is no longer in the log, as the server keeps each once anyway.
    std::size_t first = 0;
    if (!last.empty()) {
        // With its quotes, an id ending in -1 does not match one ending in -12.
        const std::string quoted = "\"" + last + "\"";
        for (std::size_t i = lines.size(); i > 0; --i)
            if (lines[i - 1].find(quoted) != std::string_view::npos) {
                // `i` is already one past the match: a match at index 2 of five lines leaves 3 and
                // 4 to send.
                first = i;
                break;
            }
    }
    for (std::size_t i = first; i < lines.size(); ++i)
        Owe(std::string(lines[i]));
}

void AnalyticsEventSender::Owe(std::string line) {
    if (_owed.size() >= MaxOwedInMemory) {
        _overflowed = true;
        return;
    }
    // A line that gives no event is passed over without a warning.
    if (std::optional<AnalyticsEventDto> event = EventOf(line))
        _owed.push_back(std::move(*event));
    Wake();
}

// At most one SendOwed runs at a time. A call made while it runs does nothing, as the loop looks
// at the queue again itself.
void AnalyticsEventSender::Wake() {
    if (!_isSending && !_owed.empty() && _authentication.IsAuthenticated().Value())
        SendOwed().Forget();
}

LogAnalyticsEventsRequest AnalyticsEventSender::NextBatch() const {
    LogAnalyticsEventsRequest batch;
    std::size_t bytes = 0;
    for (const AnalyticsEventDto& event : _owed) {
        const std::size_t size = event.Parameters.size() + event.Name.size() + event.Id.size() + 128;
        // The first event is taken whatever its size, so a batch from a queue that is not empty is
        // never empty and one huge event cannot block the rest. Events whose three texts come to
        // 346 bytes count 474 each, so 103 fit in 49,152 bytes and the 104th waits.
        if (static_cast<int>(batch.Events.size()) >= MaxBatchEvents ||
            (!batch.Events.empty() && bytes + size > MaxBatchBytes))
            break;
        batch.Events.push_back(event);
        bytes += size;
    }
    return batch;
}

Task<> AnalyticsEventSender::SendOwed() {
    _isSending = true;
    while (!_owed.empty() && _authentication.IsAuthenticated().Value()) {
        LogAnalyticsEventsRequest batch = NextBatch();
        const std::size_t count = batch.Events.size();
        // The count and the last id are taken now because the batch is moved into the call.
        const std::string lastId = batch.Events.back().Id;
        _isCalling = true;
        const auto result = co_await _backend.LogAnalyticsEvents(std::move(batch), _disposer.Token());
        _isCalling = false;
        if (!result.Success()) {
            // A rate of the backend's used up waits at least what it asked.
            co_await AwaitSeconds(std::max(GrowingPause(++_failures, FirstRetrySeconds, LastRetrySeconds),
                                           static_cast<float>(result.RetryAfterSeconds)));
            // Nothing was erased, so the next round builds its batch from the same front, perhaps
            // with events logged since. If the sign-in was lost, the loop ends and the next
            // sign-in wakes it.
            continue;
        }
        _failures = 0;
        if (result.Data.Dropped > 0)
            LogWarning("Analytics: the server left out {} malformed events", result.Data.Dropped);
        // Events logged meanwhile came after these, so the batch is still the front.
        _owed.erase(_owed.begin(), _owed.begin() + static_cast<std::ptrdiff_t>(count));
        MarkSent(lastId);
        if (_owed.empty() && _overflowed)
            ReadOwed();
        // With 450 small events owed, the first batch leaves 250 and the next goes at once; that
        // one leaves 50, which wait up to 30 seconds for company.
        if (static_cast<int>(_owed.size()) < MaxBatchEvents && !_isAway)
            co_await SuppressCancellation(AwaitSeconds(BatchSeconds, _pause.Token()));
    }
    _isSending = false;
}

void AnalyticsEventSender::MarkSent(const std::string& id) {
    try {
        _files.Write(SentPath, JsonText(Json{{"Last", id}}));
        _isMarkFailing = false;
    } catch (const FileError& error) {
        // The events go again from the last mark, and are kept once. A full disk is warned of once, not at every batch.
        if (!std::exchange(_isMarkFailing, true))
            LogWarning("Analytics: what was sent could not be marked: {}", error.what());
    }
}

} // namespace brackwold
