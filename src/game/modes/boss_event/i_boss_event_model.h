#pragma once

#include "base/reactive/reactive_property.h"
#include "game/modes/boss_event/boss_event_settings.h"

#include <optional>

namespace brackwold {

NAMED_ENUM(BossEventPlayPayment, Tickets, Gems, Cooldown);

/// The current boss event, and the way into it.
class IBossEventModel {
public:
    virtual ~IBossEventModel() = default;

    virtual bool IsActive() const = 0;
    /// Empty when the savegame has no record of that event.
    virtual std::optional<int> LeagueOnStart(int eventId) const = 0;
    virtual BossEventPlayPayment PlayPayment() const = 0;
    /// The tickets or the gems that PlayPayment asks for.
    virtual ItemList GetPayment() const = 0;
    virtual ReactiveProperty<int>& TicketsBoughtWithGems() = 0;
};

} // namespace brackwold
