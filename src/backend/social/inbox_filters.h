#pragma once

#include "base/json/json_fwd.h"

#include <cstdint>
#include <string_view>

// A global message's conditions, as far as the service can judge them.
namespace brackwold::InboxFilters {

/// Whether every filter of the message holds for the player, by what the service knows of them: the chapter and the
/// first start from their statistics, the pass from their document, the platform from the call. What only the device
/// knows (its version, language, spending, play time, adventure pass) is left to the device. A filter of a kind that
/// does not exist, or whose value does not read, fails.
bool Hold(const Json& message, const Json& social, std::string_view platform, std::int64_t now);

/// Whether the operator's tool may post it: each filter's kind and comparison exist.
bool AreWellFormed(const Json& message);

} // namespace brackwold::InboxFilters
