#pragma once

#include "base/reactive/reactive_property.h"
#include "game/modes/boss_event/boss_event_settings.h"

#include <optional>

namespace brackwold {

NAMED_ENUM(BossEventPlayPayment, Tickets, Gems, Cooldown);
NAMED_ENUM(BossEventStateType, NotAvailable, Active, StartsIn);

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

    // Read by the event hub, the carousel, the inbox notices and the push notifications.
    virtual const ReactiveProperty<BossEventStateType>& State() const = 0;
    /// The event that the hub shows: the running one, else the one announced. Null when there is none.
    virtual const ReactiveProperty<const BossEventSettings*>& VisibleEvent() const = 0;
    /// The id of the running or the next event; 0 when none is scheduled.
    virtual const ReactiveProperty<int>& CurrentId() const = 0;
};

} // namespace brackwold
