/*
 * Builds the shared draws on top of the virtual Next and NextDouble, so a generator supplies just
 * those two and the order of calls here decides which numbers each result uses.
 */
#include "base/random/i_random.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace brackwold {

int IRandom::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive)
        return minInclusive;
    // Adding 1 moves the open end to the lower bound: Range(5, 2) draws 2..4 and returns 3..5.
    return minInclusive < maxExclusive ? Next(minInclusive, maxExclusive) : Next(maxExclusive, minInclusive) + 1;
}

int IRandom::NextSeed() {
    return Next(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

Vec2 IRandom::InsideUnitCircle() {
    // Area grows with the squared radius, so the root evens out the density: 0.25 becomes 0.5.
    const float radius = std::sqrt(Value());
    return Direction() * radius;
}

int IRandom::GetRandomIndex(std::span<const float> weights) {
    float remaining = Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    for (std::size_t index = 0; index < weights.size(); ++index) {
        if (remaining < weights[index])
            return static_cast<int>(index);
        // With weights 1 and 3, a draw of 2.5 leaves 1.5 and picks index 1.
        remaining -= weights[index];
    }
    // The draw hit the total itself, which must not pick something that has no chance.
    const auto possible = std::ranges::find_if(weights, [](float weight) { return weight > 0; });
    return possible == weights.end() ? 0 : static_cast<int>(possible - weights.begin());
}

int IRandom::RequireAny(std::ptrdiff_t count) {
    if (count == 0)
        throw std::out_of_range("List is empty.");
    return static_cast<int>(count);
}

} // namespace brackwold
