#pragma once

#include "base/records/named_enum.h"

#include <string>

namespace brackwold {

class ReactiveButton;
struct SpriteRef;

NAMED_ENUM(EventIslandStates, Open, Closed, Locked);

/// One island of the main screen's carousel, as a feature that shows it elsewhere sees it: an inbox message's call to
/// action.
class IEventIsland {
public:
    virtual ~IEventIsland() = default;

    virtual ReactiveButton& Button() const = 0;
    virtual void SetShown(bool shown) = 0;
    virtual void SetNameText(const std::string& text) = 0;
    virtual void SetTimerText(const std::string& text) = 0;
    /// Only an open island can be tapped into.
    virtual void SetCurrentState(EventIslandStates state) = 0;
    /// With nothing to count down, the timer takes the closed icon's place.
    virtual void SetForceHideCloseIcon(bool hide) = 0;
    virtual void SetFrontAlpha(float alpha) = 0;
    /// What the event features: the arena's weapon, the adventure's hero. An island that shows none ignores it.
    virtual void SetFeatureImage(const SpriteRef& /*sprite*/) {}
    /// The boss's island shuts its door after an event with a reward to collect. Others ignore it.
    virtual void SetIsVictoryState(bool /*isVictory*/) {}
};

} // namespace brackwold
