#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

class IGuildPersistence {
public:
    virtual ~IGuildPersistence() = default;

    virtual ReactiveProperty<int>& EventTicketsBoughtWithGems() = 0;
    virtual void PersistRun(int missionId, int guildPoints) = 0;

    // Read by the event hub and the carousel.
    /// The player is a member of a guild.
    virtual const ReactiveProperty<bool>& IsInGuild() const = 0;
};

} // namespace brackwold
