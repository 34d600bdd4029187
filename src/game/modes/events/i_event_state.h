#pragma once

#include "base/reactive/reactive_property.h"
#include "game/modes/events/event_id.h"
#include "game/run/game_mode.h"

namespace brackwold {

/// What every timed feature publishes: the hub, badges, pushes, inbox notices, carousel, quests and offers read it.
/// A feature binds its model under this interface (several are bound; consumers take them all with InjectAll).
class IEventState {
public:
    virtual ~IEventState() = default;

    virtual brackwold::EventId EventId() const = 0;
    /// The player may see and take part in the feature: as a rule, progress reached its unlock chapter.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    /// An event of the feature runs at the current server time.
    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    /// While active, seconds until the event ends; while announced, until it starts; else 0. Falls every frame
    /// (a real-time countdown).
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    virtual int UnlockChapter() const = 0;
};

/// The five features played as a game mode publish two more members. Bind such a model under both interfaces.
class IGamemodeEventState : public IEventState {
public:
    /// The player cannot play the current event any more: completed it, or has nothing left to pay an entry with.
    virtual const ReactiveProperty<bool>& IsFinishedOrCantPlay() const = 0;
    /// Unique among implementers.
    virtual brackwold::GameMode GameMode() const = 0;
};

} // namespace brackwold
