#pragma once

#include "base/reactive/reactive_property.h"

#include <string>

namespace brackwold {

/// How far the player has come in the current arena.
class IArenaPersistence {
public:
    virtual ~IArenaPersistence() = default;

    virtual const ReactiveProperty<int>& Progress() const = 0;
    virtual void UpdateProgress(const std::string& arenaId, int stage) = 0;
    /// How often the arena's offer of that catalogue id was bought.
    virtual const ReactiveProperty<int>& GetPurchasedAmount(int iapId) = 0;
};

} // namespace brackwold
