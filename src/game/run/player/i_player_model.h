#pragma once

#include "base/math/vec2.h"
#include "base/reactive/reactive_property.h"
#include "game/run/player/player_state.h"

namespace brackwold {

class IPlayerHealthModel;
class IPlayerStatsModel;

/// The hero of a run: it turns input into movement, and keeps the weapons firing while there is a fight.
class IPlayerModel {
public:
    virtual ~IPlayerModel() = default;

    /// The velocity that the player asks for, in units a second.
    virtual Vec2 Movement() const = 0;
    virtual const ReactiveProperty<PlayerState>& State() const = 0;
    virtual IPlayerHealthModel& Health() const = 0;
    virtual IPlayerStatsModel& Stats() const = 0;

    /// While an ultimate turns the hero by itself, the joystick does not.
    virtual bool IsAutoControlled() const = 0;
    virtual void SetAutoControlled(bool isAutoControlled) = 0;
};

} // namespace brackwold
