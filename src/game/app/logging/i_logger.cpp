/*
 * Turns exceptions and format arguments into finished text and passes it, with an empty
 * description, to the Write of the concrete logger.
 */
#include "game/app/logging/i_logger.h"

#include "base/log/log.h"

namespace brackwold {

void ILogger::Exception(const std::exception_ptr& exception) {
    Write(LogType::Exception, DescribeException(exception), {});
}

void ILogger::WriteFormatted(LogType type, fmt::string_view format, fmt::format_args args) {
    Write(type, fmt::vformat(format, args), {});
}

void ILogger::WriteInDebug(LogType type, fmt::string_view format, fmt::format_args args) {
    // Tested before formatting, so other builds don't spend time on the text.
    if (BRACKWOLD_DEBUG)
        WriteFormatted(type, format, args);
}

} // namespace brackwold
