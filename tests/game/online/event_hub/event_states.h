/*
 * Gives event code game-mode states and a server time that move only when a test sets them.
 * MakeStates builds the states from short specs, and BindStates gives each one to a scope under
 * both of its interfaces. The scope works on the very objects in the deque, so the deque has to
 * outlive it, and a later Set on a state reaches whoever reads it through the scope.
 */
#pragma once

#include "base/inject/container.h"
#include "base/time/date_time_offset.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/i_server_time_provider.h"

#include <deque>

namespace brackwold {

/// A game-mode event whose state a test sets.
class FakeEventState final : public IGamemodeEventState {
public:
    // The type is written with its namespace because the member function of the same name hides it
    // inside the class.
    explicit FakeEventState(brackwold::GameMode mode, bool unlocked = true, bool active = true, bool finished = false)
        : Unlocked(unlocked), Active(active), Finished(finished), _mode(mode) {}

    // Fixed whatever the mode, so several states differ by their mode and not by this id.
    brackwold::EventId EventId() const override { return brackwold::EventId::Arena; }
    const ReactiveProperty<bool>& IsUnlocked() const override { return Unlocked; }
    const ReactiveProperty<bool>& IsActive() const override { return Active; }
    const ReactiveProperty<double>& SecondsLeft() const override { return Seconds; }
    int UnlockChapter() const override { return 18; }
    const ReactiveProperty<bool>& IsFinishedOrCantPlay() const override { return Finished; }
    brackwold::GameMode GameMode() const override { return _mode; }

    ReactiveProperty<bool> Unlocked;
    ReactiveProperty<bool> Active;
    ReactiveProperty<bool> Finished;
    // Nothing counts this down or ties it to Active: it stays at one hour until a test changes it.
    ReactiveProperty<double> Seconds{3600.0};

private:
    brackwold::GameMode _mode;
};

/// The backend's clock, moved by hand.
class FakeServerTime final : public IServerTimeProvider {
public:
    const ReactiveProperty<DateTimeOffset>& LastReceivedTime() const override { return Now; }
    // Not derived from Now: it keeps the value it was constructed with, even when a test moves the
    // time.
    const ReactiveProperty<double>& SecondsToLocalMidnight() const override { return _midnight; }
    bool IsCurrentMonth(Month) const override { return false; }

    ReactiveProperty<DateTimeOffset> Now;

private:
    ReactiveProperty<double> _midnight;
};

/// How a state starts: its mode, unlocked, active and finished.
struct StateSpec {
    GameMode Mode;
    bool Unlocked = true;
    bool Active = true;
    bool Finished = false;
};

/// The states stay where they are made, so that a scope can be given them.
inline std::deque<FakeEventState> MakeStates(const std::vector<StateSpec>& specs) {
    // Adding at the end of a deque leaves its elements in place, where a growing vector would move
    // them and break references to them.
    std::deque<FakeEventState> states;
    for (const StateSpec& spec : specs)
        states.emplace_back(spec.Mode, spec.Unlocked, spec.Active, spec.Finished);
    return states;
}

inline void BindStates(Container& scope, std::deque<FakeEventState>& states) {
    for (FakeEventState& state : states)
        scope.BindInterfacesToInstance<IGamemodeEventState, IEventState>(state);
}

} // namespace brackwold
