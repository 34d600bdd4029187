#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The menu of potions in the HUD.
class IPotionsHudPresenter {
public:
    virtual ~IPotionsHudPresenter() = default;

    virtual const ReactiveProperty<bool>& PotionsMenuIsOpened() const = 0;
};

} // namespace brackwold
