/*
 * Reduces the latest values of several bool streams to one answer, recomputed from the whole list
 * each time; until every stream has a value, neither function publishes anything.
 */
#include "base/reactive/combine.h"

#include <algorithm>
#include <functional>

namespace brackwold {

Observable<bool> CombineLatestValuesIsAnyTrue(const std::vector<Observable<bool>>& streams) {
    return CombineLatest(streams).Map(
        [](const std::vector<bool>& values) { return std::ranges::any_of(values, std::identity()); });
}

Observable<bool> CombineLatestValuesAreAllTrue(const std::vector<Observable<bool>>& streams) {
    return CombineLatest(streams).Map(
        [](const std::vector<bool>& values) { return std::ranges::all_of(values, std::identity()); });
}

} // namespace brackwold
