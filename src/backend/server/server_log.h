#pragma once

#include "base/log/log.h"

#include <string_view>

#include <fmt/format.h>

// The shared server's log: lines to standard error from any thread, one whole line at a time, each after its time in
// UTC; an entry whose text runs over several lines is written on one. Secrets and tokens are never written; faults are,
// with what the service threw.
namespace brackwold {

void WriteServerLog(std::string_view text);

template <typename... Args>
void ServerLog(fmt::format_string<Args...> format, Args&&... args) {
    WriteServerLog(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Inside a catch block: "error: where: what was thrown", marked as the service's own errors are.
void LogServerFault(std::string_view where);

/// Sends the service's own log (base/log) into the server's while it lives, each line with its level.
class ServerLogRedirect {
public:
    ServerLogRedirect();

private:
    LogRedirect _redirect;
};

} // namespace brackwold
