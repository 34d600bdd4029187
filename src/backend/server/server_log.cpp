#include "backend/server/server_log.h"

#include "base/log/log.h"

#include <cstdio>
#include <mutex>

namespace brackwold {

void WriteServerLog(std::string_view line) {
    static std::mutex mutex;
    const std::scoped_lock lock(mutex);
    fmt::print(stderr, "{}\n", line);
    std::fflush(stderr);
}

void LogServerFault(std::string_view where) {
    ServerLog("{}: {}", where, DescribeException(std::current_exception()));
}

} // namespace brackwold
