#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"

namespace brackwold {

/// A property for each entry that a stored map has now, which writes back into the map. The keys can be converted
/// on the way, as in `ToReactivePersistence<CurrencyType>(savegame.Amounts)`. The map must outlive the properties.
template <typename Key = int, typename StoredKey, typename T>
OrderedDictionary<Key, ReactiveProperty<T>> ToReactivePersistence(OrderedDictionary<StoredKey, T>& stored) {
    OrderedDictionary<Key, ReactiveProperty<T>> properties;
    for (const auto& [key, value] : stored) {
        const auto writeBack = [&stored, storedKey = key](const T& next) { stored[storedKey] = next; };
        properties.Add(static_cast<Key>(key), ReactivePropertyWrapper<T>(value, writeBack));
    }
    return properties;
}

} // namespace brackwold
