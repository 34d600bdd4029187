#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The menu of potions in the HUD. The run is paused while it is open.
class IPotionsHudPresenter {
public:
    virtual ~IPotionsHudPresenter() = default;

    /// It changes when an animation starts, not when it ends.
    virtual const ReactiveProperty<bool>& PotionsMenuIsOpened() const = 0;
    /// Only for the modes that have potions.
    virtual void ToggleMenu() = 0;
};

} // namespace brackwold
