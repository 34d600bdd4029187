#pragma once

#include <optional>
#include <vector>

namespace brackwold {

/// What one phase of a bench run measured: the rate it was sent at (0: open, each connection sending again as soon as
/// it has its answer), the rate answered, and the p99 of its calls.
struct RatePhase {
    int Target = 0;
    double Answered = 0;
    double P99 = 0;
};

/// Finds the highest rate at which the calls' p99 stays within a bound: first open, which gives what the nodes serve
/// when full; then, while open misses the bound, the rate halfway between the highest that kept it (0 at first) and
/// the lowest that did not, as many times as asked. A phase keeps the bound only when it was also answered at the
/// rate it was sent at: nodes that fall behind answer fewer calls, each from when it was sent.
class CapacitySearch {
public:
    CapacitySearch(double boundMs, int halvings);

    /// The rate of the next phase, or none once the search is done.
    std::optional<int> Next() const;
    void Record(const RatePhase& phase);

    /// The rate answered by the fastest phase that kept the bound; 0 when none did.
    double Capacity() const { return _capacity; }
    double BoundMs() const { return _boundMs; }
    const std::vector<RatePhase>& Phases() const { return _phases; }

private:
    double _boundMs;
    int _halvings;
    std::vector<RatePhase> _phases;
    /// The rates sent at that kept the bound and that did not, closest to each other.
    int _kept = 0;
    int _missed = 0;
    bool _done = false;
    double _capacity = 0;
};

} // namespace brackwold
