#pragma once

#include "base/inject/inject.h"
#include "base/json/json_fwd.h"
#include "base/reactive/subject.h"

#include <cstdint>
#include <string_view>

namespace brackwold {

class IEnvironmentProvider;
class IFileSystem;

/// Where the local analytics and attribution platforms deliver: one JSON object a line in the data folder, each with
/// an `id` of its own, by which the shared server keeps an event once however often it comes: this launch's random
/// prefix and a count. It is not drawn from the game's entropy, so that a seed plays as it did before there were ids.
/// Past `MaxBytes` the file becomes the older one, replacing the one before, so the log never holds more than twice
/// that. A write that fails, as on a full disk, may leave part of its line: the next write begins a line of its own,
/// and a reader skips the torn one.
class AnalyticsEventLog {
public:
    static constexpr std::string_view Path = "analytics/events.jsonl";
    static constexpr std::string_view OlderPath = "analytics/events.1.jsonl";
    static constexpr std::uint64_t MaxBytes = 10 * 1024 * 1024;
    /// How every line begins, the event's platform first, and where nothing else in it does.
    static constexpr std::string_view LineStart = "{\"platform\":";

    /// The part of a line that holds its event: the line, or in a line that a failed write tore and a later launch
    /// went on with (it could not know how the file ended), the event after the tear. A reader skips a line whose
    /// part does not read.
    static std::string_view EventPart(std::string_view line);

    /// Debug builds also write the line to the game's log. An event that cannot be written, as on a full disk, is
    /// dropped; the first of a run of them is warned of.
    AnalyticsEventLog();

    void Append(const Json& event);
    /// Each line once it is in the log, without its line break.
    Observable<std::string> Appended() const { return _appended; }

private:
    void Write(const std::string& line);

    IFileSystem& _files = Inject();
    const IEnvironmentProvider& _environment = Inject();
    std::string _idPrefix;
    std::uint64_t _count = 0;
    Subject<std::string> _appended;
    bool _isFailing = false;
    /// A write of this launch failed, and may have left part of its line.
    bool _mayEndTorn = false;
};

} // namespace brackwold
