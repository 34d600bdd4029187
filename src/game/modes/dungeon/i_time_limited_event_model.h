#pragma once

#include "base/reactive/observable.h"
#include "base/records/named_enum.h"
#include "base/time/date_time_offset.h"
#include "game/modes/dungeon/time_limited_event_config.h"
#include "game/modes/events/i_event_state.h"

#include <cstdint>

namespace brackwold {

/// The medals of a league, in the order they are claimed. 0 (nothing claimed) has no name.
NAMED_ENUM(LeagueTier, None = 0, Iron, Bronze, Silver, Gold);

/// The league dungeon event: dates from the server's settings, a league, four medals bought with event experience.
class ITimeLimitedEventModel : public IGamemodeEventState {
public:
    /// Medals claimed in the current event.
    virtual const ReactiveProperty<int>& RewardsClaimed() const = 0;
    /// Once whenever an event ends or is replaced: the rewards model claims what the experience still buys.
    virtual Observable<Unit> AutoCollectRewardsTrigger() const = 0;
    virtual int EventID() const = 0;
    virtual std::int64_t PlayTicketCost() const = 0;
    /// Rises with every run of the event already paid with gems.
    virtual std::int64_t PlayGemsCost() const = 0;
    virtual const ReactiveProperty<bool>& IsEnabled() const = 0;
    /// From 1.
    virtual const ReactiveProperty<int>& CurrentLeague() const = 0;
    virtual const ReactiveProperty<LeagueTier>& CurrentTier() const = 0;
    virtual const ReactiveProperty<bool>& HasReachedMaxTier() const = 0;
    /// Of the event that the server's settings last named; the default before any.
    virtual DateTimeOffset StartDateUtc() const = 0;
    virtual DateTimeOffset EndDateUtc() const = 0;
};

} // namespace brackwold
