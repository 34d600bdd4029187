#pragma once

#include <string_view>

#include <fmt/format.h>

// The shared server's log: lines to standard error from any thread, one whole line at a time. Secrets and tokens are
// never written; faults are, with what the service threw.
namespace brackwold {

void WriteServerLog(std::string_view line);

template <typename... Args>
void ServerLog(fmt::format_string<Args...> format, Args&&... args) {
    WriteServerLog(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Inside a catch block: "where: what was thrown".
void LogServerFault(std::string_view where);

} // namespace brackwold
