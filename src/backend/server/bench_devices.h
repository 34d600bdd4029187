#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace brackwold {

/// Hands a node's devices their calls in turn, each at most `callsAMinute` in a minute of the clock, as a node counts
/// an account's calls (ServiceLimits::CallsPerMinute): beyond that the node refuses them, and a run would measure its
/// refusals. Safe from many threads.
class DeviceTurns {
public:
    DeviceTurns(std::size_t devices, int callsAMinute) : _calls(devices), _callsAMinute(callsAMinute) {}

    /// The next device in turn that may still call in this minute, counted as calling; none when every device has
    /// made its calls of the minute, as a run with too few devices for its rate finds.
    std::optional<std::size_t> Next(std::int64_t minute);

private:
    struct Counted {
        std::int64_t Minute = 0;
        int Calls = 0;
    };

    std::mutex _mutex;
    std::vector<Counted> _calls;
    std::size_t _next = 0;
    const int _callsAMinute;
};

inline std::optional<std::size_t> DeviceTurns::Next(std::int64_t minute) {
    const std::scoped_lock lock(_mutex);
    for (std::size_t tried = 0; tried < _calls.size(); ++tried) {
        const std::size_t device = _next++ % _calls.size();
        Counted& counted = _calls[device];
        if (counted.Minute != minute)
            counted = {.Minute = minute, .Calls = 0};
        if (counted.Calls < _callsAMinute) {
            ++counted.Calls;
            return device;
        }
    }
    return std::nullopt;
}

} // namespace brackwold
