#pragma once

#include "base/reactive/reactive_property.h"

#include <algorithm>
#include <cstdint>

namespace brackwold {

/// The number that is shown for an amount while rewards are still flying towards it. It moves only when told to, and
/// never past the real amount, which must outlive it.
class LongDelayedReactive {
public:
    explicit LongDelayedReactive(const ReactiveProperty<std::int64_t>& amount)
        : _amount(amount), _delayedAmount(amount.Value()) {}

    const ReactiveProperty<std::int64_t>& Amount() const { return _amount; }
    const ReactiveProperty<std::int64_t>& DelayedAmount() const { return _delayedAmount; }

    /// Catches up with the real amount.
    void Update() { _delayedAmount.Set(_amount.Value()); }
    void AddAmount(std::int64_t amount) {
        _delayedAmount.Set(std::min(_delayedAmount.Value() + amount, _amount.Value()));
    }
    void SubtractAmount(std::int64_t amount) {
        _delayedAmount.Set(std::max(_delayedAmount.Value() - amount, _amount.Value()));
    }

private:
    const ReactiveProperty<std::int64_t>& _amount;
    ReactiveProperty<std::int64_t> _delayedAmount;
};

} // namespace brackwold
