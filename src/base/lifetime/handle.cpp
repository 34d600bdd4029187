/*
 * Lets handles notice that an object ended by comparing counters. Each Tracked borrows a counter,
 * and Expire raises it and returns it for reuse. A deque holds the counters because growing at its
 * end keeps their addresses valid.
 */
#include "base/lifetime/handle.h"

#include <deque>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brackwold {
namespace {

struct Generations {
    std::deque<std::uint32_t> Counters;
    std::vector<std::uint32_t*> Unused;
};

Generations& AllGenerations() {
    // Never destroyed, because handles in static objects may be tested during exit.
    static auto* const generations = new Generations;
    return *generations;
}

} // namespace

Tracked::Tracked() {
    auto& [counters, unused] = AllGenerations();
    if (unused.empty())
        unused.push_back(&counters.emplace_back(0));
    _generation = unused.back();
    unused.pop_back();
}

void Tracked::Expire() {
    if (std::uint32_t* generation = std::exchange(_generation, nullptr)) {
        // With the counter at 3, handles expect 3; raising it to 4 makes them test false even
        // after another object takes the same counter.
        ++*generation;
        AllGenerations().Unused.push_back(generation);
    }
}

void detail::ThrowExpiredHandle() {
    throw std::logic_error("A handle was used that is empty or whose object is gone");
}

} // namespace brackwold
