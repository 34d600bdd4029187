#pragma once

#include "base/log/log.h"

namespace brackwold {

/// Hears every line that is written while it lives, wherever the line goes: for reports that leave the device. A line
/// that is written while the listeners hear another one is not heard, so that a listener may log its own failures.
class LogListener {
public:
    using Hearer = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Hearer hearer);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

    void Hear(LogLevel level, std::string_view line) const { _hearer(level, line); }

private:
    Hearer _hearer;
};

} // namespace brackwold
