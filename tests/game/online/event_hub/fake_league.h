#pragma once

#include "game/modes/dungeon/i_time_limited_event_model.h"

namespace brackwold {

/// A league event whose id and dates a test sets.
class FakeLeague final : public ITimeLimitedEventModel {
public:
    const ReactiveProperty<bool>& IsActive() const override { return Active; }
    int EventID() const override { return Id; }
    int CurrentLeague() const override { return 1; }
    const ReactiveProperty<int>& RewardsClaimed() const override { return _claimed; }
    ReactiveProperty<int>& TicketEventsBoughtWithGems() override { return _bought; }
    std::int64_t SpentEventXp(int) const override { return 0; }
    const ReactiveProperty<bool>& IsEnabled() const override { return Active; }
    const ReactiveProperty<bool>& HasReachedMaxTier() const override { return MaxTier; }
    DateTimeOffset StartDateUtc() const override { return Start; }
    DateTimeOffset EndDateUtc() const override { return End; }

    int Id = 1234567;
    ReactiveProperty<bool> Active{true};
    ReactiveProperty<bool> MaxTier{false};
    DateTimeOffset Start;
    DateTimeOffset End;

private:
    ReactiveProperty<int> _claimed;
    ReactiveProperty<int> _bought;
};

} // namespace brackwold
