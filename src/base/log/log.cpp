/*
 * Sends each line to one place and then tells the listeners. WriteLog counts errors, hands the
 * line to the current LogRedirect or prints it to standard error, and last calls Announce. The
 * least level limits only printing, so redirects and listeners get lesser lines too. Redirects
 * form a chain of pointers, and destroying one restores the one outside it.
 */
#include "base/log/log.h"

#include "base/log/log_filter.h"
#include "base/log/log_listener.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace brackwold {
namespace {

const LogRedirect::Writer* currentWriter = nullptr;
std::int64_t errorCount = 0;
LogLevel leastLevelPrinted = LogLevel::Info;
std::vector<const LogListener*> listeners;
bool isHearing = false;

void Announce(LogLevel level, std::string_view line) {
    // A line logged by a listener comes back here, and without this flag it would recurse. It has
    // still been counted and written.
    if (isHearing || listeners.empty())
        return;
    isHearing = true;
    // A listener may end another while it hears.
    const std::vector<const LogListener*> hearing = listeners;
    for (const LogListener* listener : hearing) {
        // The pointer is compared before it is used, so a listener destroyed earlier in this loop
        // is skipped. One added meanwhile is not in the copy and misses this line.
        if (std::ranges::find(listeners, listener) == listeners.end())
            continue;
        try {
            listener->Hear(level, line);
        } catch (...) { // NOLINT(bugprone-empty-catch): what cannot be reported is still in the log
        }
    }
    isHearing = false;
}

std::string_view PrefixOf(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    }
    return "";
}

} // namespace

void WriteLog(LogLevel level, std::string_view line) {
    if (level == LogLevel::Error)
        ++errorCount;
    if (currentWriter)
        (*currentWriter)(level, line);
    else if (level >= leastLevelPrinted)
        std::fputs(fmt::format("{}{}\n", PrefixOf(level), line).c_str(), stderr);
    Announce(level, line);
}

void SetLeastLevelPrinted(LogLevel level) {
    leastLevelPrinted = level;
}

std::string DescribeException(const std::exception_ptr& exception) {
    if (!exception)
        return "no exception";
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogException(std::string_view where, const std::exception_ptr& exception) {
    LogError("{}: {}", where, DescribeException(exception));
}

std::int64_t LoggedErrorCount() {
    return errorCount;
}

LogRedirect::LogRedirect(Writer writer) : _writer(std::move(writer)), _outer(std::exchange(currentWriter, &_writer)) {}

LogRedirect::~LogRedirect() {
    currentWriter = _outer;
}

LogListener::LogListener(Hearer hearer) : _hearer(std::move(hearer)) {
    listeners.push_back(this);
}

LogListener::~LogListener() {
    std::erase(listeners, this);
}

} // namespace brackwold
