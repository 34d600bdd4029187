#pragma once

#include "game/modes/adventure/adventure_mode_config.h"

#include <cstdint>
#include <string>

namespace brackwold {

/// One scheduled adventure: an entry of the rotation at its place in time, with its map.
struct AdventureSettings {
    /// "adventure-N-name", N counting from 1 at the first start. Stored in the savegame.
    std::string Id;
    /// Date ticks in UTC: 100 ns since year 1.
    std::int64_t StartTimeTicks = 0;
    std::int64_t EndTimeTicks = 0;
    const AdventureScheduleEntry* Entry = nullptr;
    const IAdventureConfig* Config = nullptr;

    HeroId Hero() const { return Entry->Hero; }
    const IAdventureConfig& AdventureConfig() const { return *Config; }
};

/// The adventures of the schedule, one after another from its first start, each made when first asked for.
class IAdventureSchedule {
public:
    virtual ~IAdventureSchedule() = default;

    /// Null for an id that the schedule does not make.
    virtual const AdventureSettings* TryGetAdventureSettings(const std::string& adventureId) const = 0;
    /// The first adventure that has not ended at `now`, which may be one that has not begun; null only when the
    /// rotation is empty.
    virtual const AdventureSettings* TryGetNextAdventure(DateTimeOffset now) const = 0;
};

} // namespace brackwold
