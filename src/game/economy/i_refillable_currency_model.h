#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/economy/currency_type.h"

#include <cstdint>

namespace brackwold {

/// A currency that tops itself up, also while the game is closed.
class IRefillableCurrencyModel {
public:
    virtual ~IRefillableCurrencyModel() = default;

    virtual brackwold::CurrencyType CurrencyType() const = 0;
    virtual const ReactiveProperty<std::int64_t>& CurrentAmount() const = 0;
    /// Refills stop here, though grants may go beyond.
    virtual const ReactiveProperty<std::int64_t>& MaxAmount() const = 0;
    virtual const ReactiveProperty<bool>& IsFull() const = 0;
    virtual std::int64_t RefillAmount() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeftToRefill() const = 0;
    virtual double GetSecondsLeftToFullRefill() const = 0;
};

class IRefillableCurrencyModelPool {
public:
    virtual ~IRefillableCurrencyModelPool() = default;

    virtual const OrderedDictionary<CurrencyType, IRefillableCurrencyModel*>& Models() const = 0;
};

} // namespace brackwold
