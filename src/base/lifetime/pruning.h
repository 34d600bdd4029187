#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace brackwold {

/// Removes the dead entries and keeps the order of the rest. The dead are destroyed only once the list is whole
/// again, because their destructors may reach back into it.
template <typename T, typename IsDead>
void Prune(std::vector<T>& entries, IsDead isDead) {
    auto alive = entries.begin();
    for (T& entry : entries) {
        if (!isDead(entry))
            std::swap(entry, *alive++);
    }
    for (auto dead = entries.end() - alive; dead > 0 && !entries.empty() && isDead(entries.back()); --dead) {
        [[maybe_unused]] const T last = std::move(entries.back());
        entries.pop_back();
    }
}

/// Call before appending to a list whose entries die without telling it. The list then stays proportional to its
/// live entries, at a constant cost for each append.
template <typename T, typename IsDead>
void PruneBeforeGrowing(std::vector<T>& entries, IsDead isDead) {
    if (entries.size() < entries.capacity())
        return;
    Prune(entries, isDead);
    entries.reserve(entries.size() * 2);
}

} // namespace brackwold
