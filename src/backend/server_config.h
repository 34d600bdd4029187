#pragma once

#include "backend/protocol/server_settings.h"
#include "base/collections/ordered_dictionary.h"

namespace brackwold {

/// What the operators of a backend decide.
struct ServerConfig {
    std::optional<ReleaseDto> Release;
    std::optional<TimeLimitedEventDto> TimeLimitedEvent;
    /// These take the place of the game's own defaults.
    OrderedDictionary<std::string, std::string> RemoteValues;
    RECORD(ServerConfig, Release, TimeLimitedEvent, RemoteValues);
};

} // namespace brackwold
