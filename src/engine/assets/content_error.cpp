/*
 * Builds the message by joining the place, the line number if one is given, and the problem with
 * colons.
 */
#include "engine/assets/content_error.h"

#include <fmt/format.h>

namespace brackwold {

ContentError::ContentError(std::string_view place, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", place, problem)) {}

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

} // namespace brackwold
