#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

// What the standard algorithms lack or make long-winded. A selector or predicate may be a pointer to a member, as in
// `Sum(rewards, &Reward::Amount)`. Results are vectors made at once. Random picks and shuffles are on IRandom.

namespace brackwold {

template <typename Items>
using ElementOf = std::ranges::range_value_t<Items>;

template <typename Items, typename Selector>
using SelectedFrom = std::remove_cvref_t<std::invoke_result_t<Selector&, const ElementOf<Items>&>>;

/// The position of the first element that the predicate accepts, or -1.
int IndexOfFirst(const std::ranges::input_range auto& items, auto predicate) {
    for (int index = 0; const auto& item : items) {
        if (std::invoke(predicate, item))
            return index;
        ++index;
    }
    return -1;
}

int IndexOf(const std::ranges::input_range auto& items, const auto& value) {
    return IndexOfFirst(items, [&](const auto& item) { return item == value; });
}

bool Contains(const std::ranges::input_range auto& items, const auto& value) {
    return IndexOf(items, value) >= 0;
}

/// The first element that the predicate accepts, or null.
template <std::ranges::forward_range Items>
auto FindFirst(Items& items, auto predicate) -> decltype(&*std::ranges::begin(items)) {
    for (auto& item : items)
        if (std::invoke(predicate, item))
            return &item;
    return nullptr;
}

/// The element at a position, or null when there is no such position.
auto FindAt(std::ranges::random_access_range auto& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

template <std::ranges::input_range Items>
ElementOf<Items> FirstOrDefaultValue(const Items& items, auto predicate, ElementOf<Items> fallback = {}) {
    const auto* found = FindFirst(items, predicate);
    return found ? *found : std::move(fallback);
}

template <std::ranges::input_range Items>
std::vector<ElementOf<Items>> Filtered(const Items& items, auto predicate) {
    std::vector<ElementOf<Items>> result;
    for (const auto& item : items)
        if (std::invoke(predicate, item))
            result.push_back(item);
    return result;
}

template <std::ranges::input_range Items, typename Selector>
std::vector<SelectedFrom<Items, Selector>> Mapped(const Items& items, Selector selector) {
    std::vector<SelectedFrom<Items, Selector>> result;
    if constexpr (std::ranges::sized_range<const Items>)
        result.reserve(std::ranges::size(items));
    for (const auto& item : items)
        result.push_back(std::invoke(selector, item));
    return result;
}

template <std::ranges::input_range Items, typename Selector = std::identity>
SelectedFrom<Items, Selector> Sum(const Items& items, Selector selector = {}) {
    SelectedFrom<Items, Selector> sum{};
    for (const auto& item : items)
        sum += std::invoke(selector, item);
    return sum;
}

/// A sorted copy in which equal elements keep their order. Pass `std::greater<>()` to descend.
template <std::ranges::input_range Items, typename Selector = std::identity, typename Less = std::less<>>
std::vector<ElementOf<Items>> SortedBy(const Items& items, Selector selector = {}, Less less = {}) {
    std::vector<ElementOf<Items>> result(std::ranges::begin(items), std::ranges::end(items));
    std::ranges::stable_sort(result, less, selector);
    return result;
}

/// The element whose key no later key beats. Throws when there is none.
template <std::ranges::forward_range Items, typename Selector>
ElementOf<Items> BestBy(const Items& items, Selector selector, auto beats) {
    auto best = std::ranges::begin(items);
    if (best == std::ranges::end(items))
        throw std::out_of_range("Sequence contains no elements");
    SelectedFrom<Items, Selector> bestKey = std::invoke(selector, *best);
    for (auto next = std::ranges::next(best); next != std::ranges::end(items); ++next) {
        if (auto key = std::invoke(selector, *next); beats(key, bestKey)) {
            best = next;
            bestKey = std::move(key);
        }
    }
    return *best;
}

/// Ties go to the earlier element.
auto MinBy(const auto& items, auto selector) {
    return BestBy(items, selector, std::less<>());
}

auto MaxBy(const auto& items, auto selector) {
    return BestBy(items, selector, std::greater<>());
}

/// Ties go to the later element.
auto MinObj(const auto& items, auto selector) {
    return BestBy(items, selector, std::less_equal<>());
}

auto MaxObj(const auto& items, auto selector) {
    return BestBy(items, selector, std::greater_equal<>());
}

/// The first element with each key. Takes quadratic time.
template <std::ranges::input_range Items, typename Selector = std::identity>
std::vector<ElementOf<Items>> DistinctBy(const Items& items, Selector selector = {}) {
    std::vector<SelectedFrom<Items, Selector>> seen;
    return Filtered(items, [&](const auto& item) {
        auto key = std::invoke(selector, item);
        if (Contains(seen, key))
            return false;
        seen.push_back(std::move(key));
        return true;
    });
}

/// Each element of `second` cancels the earliest equal one that is left of `first`.
template <std::ranges::input_range Items>
std::vector<ElementOf<Items>> SubtractElements(const Items& first, const std::ranges::input_range auto& second) {
    std::vector<ElementOf<Items>> result(std::ranges::begin(first), std::ranges::end(first));
    for (const auto& item : second)
        if (const int index = IndexOf(result, item); index >= 0)
            result.erase(result.begin() + index);
    return result;
}

/// Each element with the one after it.
template <std::ranges::forward_range Items>
std::vector<std::pair<ElementOf<Items>, ElementOf<Items>>> Pairwise(const Items& items) {
    std::vector<std::pair<ElementOf<Items>, ElementOf<Items>>> pairs;
    for (const ElementOf<Items>* previous = nullptr; const auto& item : items) {
        if (previous)
            pairs.emplace_back(*previous, item);
        previous = &item;
    }
    return pairs;
}

/// Rows of `size` elements, the last one holding the rest. A size of 0 gives a single row.
template <std::ranges::input_range Items>
std::vector<std::vector<ElementOf<Items>>> ChunkBy(const Items& items, int size) {
    std::vector<std::vector<ElementOf<Items>>> chunks;
    for (const auto& item : items) {
        if (chunks.empty() || std::ssize(chunks.back()) == std::abs(size))
            chunks.emplace_back();
        chunks.back().push_back(item);
    }
    return chunks;
}

/// The element before (a negative direction) or after another, wrapping round. From an element that is not in the list
/// it is the last or the first.
template <typename T>
T GetAdjacentElement(const std::vector<T>& items, const std::type_identity_t<T>& from, int direction) {
    const int index = IndexOf(items, from) + (direction < 0 ? -1 : 1);
    return items.at(index < 0 ? items.size() - 1 : index < std::ssize(items) ? index : 0);
}

/// Takes an element out and puts it back so that it ends up at the new position.
template <typename T>
void Move(std::vector<T>& items, int oldIndex, int newIndex) {
    if (!FindAt(items, oldIndex) || !FindAt(items, newIndex))
        throw std::out_of_range("An element can only be moved within its list");
    T item = std::move(items[oldIndex]);
    items.erase(items.begin() + oldIndex);
    items.insert(items.begin() + newIndex, std::move(item));
}

} // namespace brackwold
