/*
 * Answers as the dungeon's league event from a few public fields. Active stands behind unlocked,
 * active and enabled alike, and MaxTier behind both finished and highest tier reached, so a test
 * cannot set these apart. Flags and dates are not tied together: moving Start or End changes
 * neither flag, and code that depends on the dates has to read them itself.
 */
#pragma once

#include "game/modes/dungeon/i_time_limited_event_model.h"

namespace brackwold {

/// A league event whose id and dates a test sets.
class FakeLeague final : public ITimeLimitedEventModel {
public:
    brackwold::EventId EventId() const override { return EventId::Dungeon; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return Active; }
    const ReactiveProperty<bool>& IsActive() const override { return Active; }
    const ReactiveProperty<double>& SecondsLeft() const override { return _secondsLeft; }
    int UnlockChapter() const override { return 0; }
    const ReactiveProperty<bool>& IsFinishedOrCantPlay() const override { return MaxTier; }
    brackwold::GameMode GameMode() const override { return GameMode::Dungeon; }
    const ReactiveProperty<int>& RewardsClaimed() const override { return _claimed; }
    // Emits nothing, so code that waits for this trigger is not set off by the fake.
    Observable<Unit> AutoCollectRewardsTrigger() const override { return Observable<Unit>::Never(); }
    // A number of its own, apart from the EventId above, which names the kind of event and stays
    // the same.
    int EventID() const override { return Id; }
    std::int64_t PlayTicketCost() const override { return 1; }
    std::int64_t PlayGemsCost() const override { return 0; }
    const ReactiveProperty<bool>& IsEnabled() const override { return Active; }
    const ReactiveProperty<int>& CurrentLeague() const override { return _league; }
    const ReactiveProperty<LeagueTier>& CurrentTier() const override { return _tier; }
    const ReactiveProperty<bool>& HasReachedMaxTier() const override { return MaxTier; }
    DateTimeOffset StartDateUtc() const override { return Start; }
    DateTimeOffset EndDateUtc() const override { return End; }

    int Id = 1234567;
    ReactiveProperty<bool> Active{true};
    ReactiveProperty<bool> MaxTier{false};
    DateTimeOffset Start;
    DateTimeOffset End;

private:
    ReactiveProperty<double> _secondsLeft;
    ReactiveProperty<int> _claimed;
    ReactiveProperty<int> _league{1};
    ReactiveProperty<LeagueTier> _tier;
};

} // namespace brackwold
