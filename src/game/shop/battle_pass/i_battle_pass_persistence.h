#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// What the savegame holds of this month's battle pass.
class IBattlePassPersistence {
public:
    virtual ~IBattlePassPersistence() = default;

    virtual const ReactiveProperty<bool>& IsPremiumActive() const = 0;
};

} // namespace brackwold
