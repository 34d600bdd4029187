#pragma once

#include "base/reactive/reactive_property.h"

#include <algorithm>

namespace brackwold {

/// A count on its way to a target, which it never passes.
class ReactiveGoalValue final : public ReactiveProperty<int> {
public:
    ReactiveGoalValue(int initial, int target)
        : ReactiveProperty(std::min(initial, target), [target](int& value) { value = std::min(value, target); }),
          _target(target) {}

    int Target() const { return _target; }
    bool Reached() const { return Value() >= _target; }

private:
    int _target;
};

/// Measures another property against a target, without capping it. The source must outlive it.
class ReadOnlyReactiveGoalValue final : public Observable<int> {
public:
    ReadOnlyReactiveGoalValue(const ReactiveProperty<int>& source, int target)
        : Observable(source), _source(source), _target(target) {}

    int Value() const { return _source.Value(); }
    int Target() const { return _target; }
    bool Reached() const { return Value() >= _target; }

private:
    const ReactiveProperty<int>& _source;
    int _target;
};

} // namespace brackwold
