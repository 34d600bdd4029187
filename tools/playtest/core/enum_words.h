#pragma once

#include "base/records/named_enum.h"
#include "engine/device/command_line.h"

#include <fmt/format.h>

namespace brackwold {

/// Takes the next word as the name of a value, in any case. `what` names it in the message of a UsageError.
template <typename Enum>
Enum TakeName(CommandLine& words, std::string_view what) {
    const std::string name = words.Take(what);
    if (const std::optional<Enum> value = ParseEnum<Enum>(name, true))
        return *value;
    throw UsageError(fmt::format("there is no {} '{}'", what, name));
}

} // namespace brackwold
