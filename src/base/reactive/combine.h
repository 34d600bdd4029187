#pragma once

#include "base/reactive/observable.h"

#include <cstddef>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

namespace brackwold {

/// The values of all the streams, as they come.
template <typename T, typename... More>
Observable<T> Merge(const Observable<T>& first, const More&... more) {
    return Observable<T>(detail::Merge({first.Core(), static_cast<const Observable<T>&>(more).Core()...}));
}

template <typename T>
Observable<T> Merge(const std::vector<Observable<T>>& streams) {
    std::vector<detail::SourcePtr> cores;
    cores.reserve(streams.size());
    for (const Observable<T>& stream : streams)
        cores.push_back(stream.Core());
    return Observable<T>(detail::Merge(std::move(cores)));
}

/// Calls the function with the latest value of each stream, once all have one and then on every value.
///
///     CombineLatest([](int health, int max) { return health == max; }, _health, _maxHealth)
template <typename Function, typename... Ts>
auto CombineLatest(Function combine, const Observable<Ts>&... streams) {
    using Result = std::remove_cvref_t<std::invoke_result_t<Function&, const Ts&...>>;
    const Observable<Unit> combined(detail::CombineLatest({{streams.Core(), &detail::MakeCell<Ts>}...}));
    return combined.Transform<Result>([combine](const void* latest, detail::Sink& out) mutable {
        const auto* values = static_cast<const void* const*>(latest);
        const Result result = [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            return combine(*static_cast<const Ts*>(values[Index])...);
        }(std::index_sequence_for<Ts...>());
        // A sink takes its value through an untyped pointer, the value being a pointer or not.
        out.Next(static_cast<const void*>(&result));
    });
}

/// The latest values of a list of streams. An empty list never publishes.
template <typename T>
Observable<std::vector<T>> CombineLatest(const std::vector<Observable<T>>& streams) {
    std::vector<detail::CombinedInput> inputs;
    inputs.reserve(streams.size());
    for (const Observable<T>& stream : streams)
        inputs.push_back({stream.Core(), &detail::MakeCell<T>});
    const Observable<Unit> combined(detail::CombineLatest(std::move(inputs)));
    return combined.Transform<std::vector<T>>([count = streams.size()](const void* latest, detail::Sink& out) {
        std::vector<T> values;
        values.reserve(count);
        for (std::size_t index = 0; index < count; ++index)
            values.push_back(*static_cast<const T*>(static_cast<const void* const*>(latest)[index]));
        out.Next(&values);
    });
}

/// Signals once all the streams have a value, and then on every value. Over properties of any types, that is one
/// signal at subscription and one for each change: the usual way to drive a Refresh function.
template <typename... Ts>
Observable<Unit> CombineLatestNonAlloc(const Observable<Ts>&... streams) {
    return Observable<Unit>(detail::AsSignal(detail::CombineLatest({{streams.Core()}...})));
}

template <typename T>
Observable<Unit> CombineLatestNonAlloc(const std::vector<Observable<T>>& streams) {
    std::vector<detail::CombinedInput> inputs;
    inputs.reserve(streams.size());
    for (const Observable<T>& stream : streams)
        inputs.push_back({stream.Core()});
    return Observable<Unit>(detail::AsSignal(detail::CombineLatest(std::move(inputs))));
}

/// The same over the stream that a selector gives for each element. With no elements it signals once.
template <typename Elements, typename Selector>
Observable<Unit> CombineEachNonAlloc(const Elements& elements, const Selector& select) {
    std::vector<detail::CombinedInput> inputs;
    if constexpr (std::ranges::sized_range<const Elements>)
        inputs.reserve(std::ranges::size(elements));
    for (const auto& element : elements)
        inputs.push_back({select(element).Core()});
    if (inputs.empty())
        return Observable<Unit>::Return({});
    return Observable<Unit>(detail::AsSignal(detail::CombineLatest(std::move(inputs))));
}

/// Publishes on every value of any stream, also when the answer repeats.
Observable<bool> CombineLatestValuesIsAnyTrue(const std::vector<Observable<bool>>& streams);
Observable<bool> CombineLatestValuesAreAllTrue(const std::vector<Observable<bool>>& streams);

} // namespace brackwold
