#pragma once

#include "base/math/vec2.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

namespace brackwold {

/// A source of random numbers. Game code injects the shared one, `IRandom& _random = Inject();`, which a seed makes
/// repeatable; a feature whose outcomes must survive a restart keeps a Random of its own in the savegame.
class IRandom {
public:
    virtual ~IRandom() = default;

    /// Throws for an empty range.
    virtual int Next(int minInclusive, int maxExclusive) = 0;

    /// From 0 to 1. Rounding can give 1 itself.
    virtual double NextDouble() = 0;

    /// Rounding can give the upper bound itself.
    float Next(float minInclusive, float maxExclusive) {
        return (maxExclusive - minInclusive) * Value() + minInclusive;
    }

    /// Like Next, but an empty range gives its first bound and a reversed one runs downwards from it.
    int Range(int minInclusive, int maxExclusive);
    float Range(float min, float max) { return Next(min, max); }

    /// From 0 to 1, both included.
    float Value() { return static_cast<float>(NextDouble()); }

    /// True with the given chance. A chance of 1 or more draws nothing.
    bool Proc(float chance) { return chance >= 1 || Value() < chance; }

    /// +1 or -1.
    float RandomSign() { return Next(0, 2) == 0 ? 1.0f : -1.0f; }

    /// A seed for another generator.
    int NextSeed();

    /// Degrees from 0 to 360.
    float Angle() { return Range(0.0f, 360.0f); }
    Vec2 Direction() { return Vec2::FromAngle(Angle()); }

    /// Spread evenly over the area.
    Vec2 InsideUnitCircle();

    /// An index with a chance in proportion to its weight. When all weights are zero it is 0.
    int GetRandomIndex(std::span<const float> weights);

    /// One of the elements. Throws when there is none.
    template <std::ranges::forward_range Items>
    decltype(auto) Pick(Items&& items) {
        return ElementAt(std::forward<Items>(items), Next(0, RequireAny(std::ranges::distance(items))));
    }
    template <typename T>
    T Pick(std::initializer_list<T> items) {
        return Pick(std::span(items));
    }

    /// One of the elements at the positions from `from` up to `to`, as far as those exist.
    template <std::ranges::forward_range Items>
    decltype(auto) PickInRange(Items&& items, int from, int to) {
        const int count = RequireAny(std::ranges::distance(items));
        return ElementAt(std::forward<Items>(items), Next(std::max(from, 0), std::min(to, count)));
    }

    /// `PickWeighted(drops, &Drop::Weight)`. Throws when there is no element.
    template <std::ranges::forward_range Items>
    decltype(auto) PickWeighted(Items&& items, auto weightOf) {
        std::vector<float> weights;
        if constexpr (std::ranges::sized_range<Items>)
            weights.reserve(std::ranges::size(items));
        for (const auto& item : items)
            weights.push_back(static_cast<float>(std::invoke(weightOf, item)));
        RequireAny(std::ssize(weights));
        return ElementAt(std::forward<Items>(items), GetRandomIndex(weights));
    }

    /// Every order is equally likely.
    void Shuffle(std::ranges::random_access_range auto& items) {
        const auto first = std::ranges::begin(items);
        for (int count = static_cast<int>(std::ranges::size(items)); count > 1; --count)
            std::ranges::iter_swap(first + Next(0, count), first + count - 1);
    }

    /// A shuffled copy.
    template <std::ranges::input_range Items>
    auto Shuffled(Items&& items) {
        std::vector<std::ranges::range_value_t<Items>> copy;
        if constexpr (std::ranges::sized_range<Items>)
            copy.reserve(std::ranges::size(items));
        for (auto&& item : items)
            copy.push_back(item);
        Shuffle(copy);
        return copy;
    }

private:
    static int RequireAny(std::ptrdiff_t count);

    /// A reference into a container that lives on, and a copy out of a temporary one.
    template <typename Items>
    static decltype(auto) ElementAt(Items&& items, int index) {
        const auto position = std::ranges::next(std::ranges::begin(items), index);
        if constexpr (std::is_lvalue_reference_v<Items>)
            return *position;
        else
            return std::ranges::range_value_t<Items>(*position);
    }
};

} // namespace brackwold
