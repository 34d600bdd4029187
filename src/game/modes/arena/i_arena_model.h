#pragma once

#include "base/reactive/reactive_property.h"
#include "game/modes/arena/arena_state_type.h"

#include <optional>
#include <string>

namespace brackwold {

enum class WeaponId;
class IEventState;
struct ArenaEventSettings;

/// The arena event in force: chosen by server time from the events configuration, with its state and countdown (as
/// IGamemodeEventState). A new arena clears the stored progress.
class IArenaFeatureModel {
public:
    virtual ~IArenaFeatureModel() = default;

    virtual const ReactiveProperty<ArenaStateType>& State() const = 0;
    /// From the chapter that opens the arena, as its event state says.
    virtual const ReactiveProperty<bool>& IsUnlocked() const = 0;
    /// The arena the stored progress belongs to; empty when none.
    virtual std::string ArenaId() const = 0;
    /// None until the first selection, and while nothing is scheduled.
    virtual const ArenaEventSettings* CurrentArena() const = 0;
    /// That of the current arena; none without one.
    virtual std::optional<WeaponId> FeaturedWeapon() const = 0;
    /// A tap on a tower stage records it as cleared.
    virtual bool QuickProgressEnabled() const = 0;
    /// Every stage of the current arena is cleared.
    virtual const ReactiveProperty<bool>& IsComplete() const = 0;
    /// True once the backend's first word on the arenas' bundle was handled, whatever it said; until then an arena
    /// that is not there yet may still come.
    virtual const ReactiveProperty<bool>& IsScheduleKnown() const = 0;
    /// The arena's state as the event hub sees it: the countdown, the lock and the activity.
    virtual const IEventState& EventState() const = 0;
};

/// The developer switches of the arena.
class ICheatArenaFeatureModel {
public:
    virtual ~ICheatArenaFeatureModel() = default;
    virtual void EnableQuickProgress(bool enabled) = 0;
    /// On, every weapon counts as having a forge; off leaves the list until it is next gathered.
    virtual void EnableAllEvolutions(bool enabled) = 0;
    /// The switch outlives the main screen, so that a new cheat menu shows it as it is.
    virtual bool AllEvolutionsEnabled() const = 0;
};

} // namespace brackwold
