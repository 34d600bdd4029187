#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/run/pickups/potion_type.h"

namespace brackwold {

/// A boost that lasts for a time. It stands still while the game is paused.
class IEnhanceModel {
public:
    virtual ~IEnhanceModel() = default;

    virtual const ReactiveProperty<bool>& IsActive() const = 0;
    /// The seconds left.
    virtual float ActiveFor() const = 0;

    /// Replaces the time that is left.
    virtual void ActivateFor(float seconds) = 0;
    virtual void Deactivate() = 0;
};

/// The boost of the rage pick-up, and one for each potion that has a timed state.
class IEnhancerModelPool {
public:
    virtual ~IEnhancerModelPool() = default;

    virtual IEnhanceModel& BreakableEnhanceModel() = 0;
    virtual const OrderedDictionary<PotionType, IEnhanceModel*>& EnhanceModel() const = 0;
};

} // namespace brackwold
