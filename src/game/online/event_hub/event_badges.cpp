/*
 * Defines when each event's badge is lit, as streams that the base class follows. Arena and
 * adventure combine their inputs themselves, because they also look at whether the event is
 * finished; the other three hand their currency and one further condition to TicketBadge. All of
 * them take the dismissal day from LastDismissedStream, directly or through TicketBadge, so a
 * dismissal reaches the badge without further calls.
 */
#include "game/online/event_hub/event_badges.h"

#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/online/i_server_time_provider.h"

#include <stdexcept>

namespace brackwold {

// Tickets play no part here: one dismissal darkens the badge for the rest of the day.
Observable<bool> ArenaNotificationModel::Evaluate(const IGamemodeEventState& state) {
    return CombineLatest([this](bool active, bool unlocked, bool finished,
                                DateOnly day) { return active && unlocked && !finished && IsDifferentDay(day); },
                         state.IsActive(), state.IsUnlocked(), state.IsFinishedOrCantPlay(), LastDismissedStream());
}

// Without a pass, 2 tickets light the badge even after a dismissal, and 0 light it until
// dismissed. With Gold or Diamond, 2 tickets light it only until dismissed, and 0 never do.
bool AdventureNotificationModel::PassCriterion(AdventurePassType pass, std::int64_t tickets, bool notDismissedToday) {
    switch (pass) {
    case AdventurePassType::None: return tickets > 0 || (notDismissedToday && tickets == 0);
    case AdventurePassType::Gold:
    case AdventurePassType::Diamond: return notDismissedToday && tickets > 0;
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a new pass type is left out of the switch.
    throw std::out_of_range(fmt::format("pass: {}", static_cast<int>(pass)));
}

Observable<bool> AdventureNotificationModel::Evaluate(const IGamemodeEventState& state) {
    // The only badge that looks at the server time itself: the pass rule turns with the day.
    return CombineLatest(
        [this](bool active, bool unlocked, bool finished, DateOnly day, std::int64_t tickets, AdventurePassType pass,
               DateTimeOffset) {
            // The pass rule comes last, so it is not run, and cannot throw, while the event is
            // inactive, locked or finished. The unnamed time argument serves only to trigger a new
            // evaluation; the day itself is read in IsDifferentDay.
            return active && unlocked && !finished && PassCriterion(pass, tickets, IsDifferentDay(day));
        },
        state.IsActive(), state.IsUnlocked(), state.IsFinishedOrCantPlay(), LastDismissedStream(),
        _currencies.GetCurrency(CurrencyType::AdventureTicket), _adventure.AdventurePassState(),
        ServerTime().LastReceivedTime());
}

Observable<bool> BossDungeonNotificationModel::Evaluate(const IGamemodeEventState& state) {
    // This event has no further condition, so a constant true fills that input.
    return TicketBadge(state, AlwaysTrueProperty(), _currencies.GetCurrency(CurrencyType::BossEventTicket));
}

Observable<bool> DungeonNotificationModel::Evaluate(const IGamemodeEventState& state) {
    // Turned round because TicketBadge wants a condition that must hold: once the top tier is
    // reached, the badge goes dark however many tickets are left.
    const Observable<bool> tierAhead = _event.HasReachedMaxTier().Map([](bool reached) { return !reached; });
    return TicketBadge(state, tierAhead, _currencies.GetCurrency(CurrencyType::DungeonEventTicket));
}

Observable<bool> GuildMissionNotificationModel::Evaluate(const IGamemodeEventState& state) {
    return TicketBadge(state, AlwaysTrueProperty(), _currencies.GetCurrency(CurrencyType::GuildEventTicket));
}

} // namespace brackwold
