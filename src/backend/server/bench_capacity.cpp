#include "backend/server/bench_capacity.h"

#include <algorithm>

namespace brackwold {

namespace {

/// A phase sent at a fixed rate that answered less than this share of it fell behind.
constexpr double AnsweredShare = 0.97;

} // namespace

CapacitySearch::CapacitySearch(double boundMs, int halvings) : _boundMs(boundMs), _halvings(halvings) {}

std::optional<int> CapacitySearch::Next() const {
    if (_done)
        return std::nullopt;
    if (_phases.empty())
        return 0;
    return _kept + (_missed - _kept) / 2;
}

void CapacitySearch::Record(const RatePhase& phase) {
    _phases.push_back(phase);
    const bool kept = phase.P99 <= _boundMs &&
                      (phase.Target == 0 || phase.Answered >= AnsweredShare * static_cast<double>(phase.Target));
    if (phase.Target == 0) {
        // Open: full nodes that keep the bound serve all they can within it.
        if (kept) {
            _capacity = phase.Answered;
            _done = true;
            return;
        }
        _missed = static_cast<int>(phase.Answered);
    } else if (kept) {
        _kept = phase.Target;
        _capacity = std::max(_capacity, phase.Answered);
    } else {
        _missed = phase.Target;
    }
    _done = static_cast<int>(_phases.size()) > _halvings || _missed - _kept < 2;
}

} // namespace brackwold
