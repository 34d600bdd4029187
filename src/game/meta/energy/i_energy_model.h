#pragma once

#include "base/reactive/reactive_property.h"

#include <cstdint>

namespace brackwold {

/// The currency that chapters cost. Below its maximum it comes back by itself, also while the game is closed.
class IEnergyModel {
public:
    virtual ~IEnergyModel() = default;

    virtual const ReactiveProperty<std::int64_t>& CurrentAmount() const = 0;
    virtual const ReactiveProperty<int>& MaxEnergy() const = 0;
    virtual const ReactiveProperty<bool>& IsFull() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeftToRefill() const = 0;
    virtual double GetSecondsLeftToFullRefill() const = 0;

    virtual void AddEnergy(int amount) = 0;
    /// Takes nothing, and logs an error, when there is not that much.
    virtual void RemoveEnergy(int amount) = 0;
};

class ICheatEnergyModel {
public:
    virtual ~ICheatEnergyModel() = default;

    virtual void FiveSecondsToRefill() = 0;
    virtual void RemovedAllLife() = 0;
};

} // namespace brackwold
