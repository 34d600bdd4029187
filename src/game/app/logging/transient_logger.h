#pragma once

#include "game/app/logging/i_logger.h"

#include <string>

namespace brackwold {

class Container;

/// The logger of one object. It puts its tag in square brackets before every line.
class TransientLogger final : public ILogger {
public:
    explicit TransientLogger(std::string tag) : _prefixTag(std::move(tag)) {}

    /// While false, no logger writes lines of the type Log; the other types still pass. The developer options switch
    /// it for the whole process.
    static inline bool GlobalEnable = true;

    void Write(LogType type, std::string_view message, std::string_view description) override;
    void SetEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    bool IsEnabled() const override { return _isEnabled; }
    ILogger& SetTag(std::string tag) override;

private:
    std::string _prefixTag;
    bool _isEnabled = true;
};

/// Gives each class that asks for an ILogger one of its own.
void InstallLogging(Container& container);

} // namespace brackwold
