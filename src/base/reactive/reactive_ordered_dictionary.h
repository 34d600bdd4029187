#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/combine.h"
#include "base/reactive/reactive_container_signals.h"

#include <utility>

namespace brackwold {

template <typename K, typename V>
struct DictionaryEvent {
    K Key;
    V Value;
};

template <typename K, typename V>
struct DictionaryReplaceEvent {
    K Key;
    V OldValue;
    V NewValue;
};

/// A map that can be watched, in the order in which its keys were added. Each change is complete before it is
/// announced, so handlers may change the map again. Hand it out as a const reference.
template <typename K, typename V>
class ReactiveOrderedDictionary : public ReactiveContainerSignals<ReactiveOrderedDictionary<K, V>,
                                                                  DictionaryEvent<K, V>, DictionaryReplaceEvent<K, V>> {
    using Signals =
        ReactiveContainerSignals<ReactiveOrderedDictionary<K, V>, DictionaryEvent<K, V>, DictionaryReplaceEvent<K, V>>;
    using Signals::_added;
    using Signals::_changed;
    using Signals::_removed;
    using Signals::_replaced;
    using Signals::AnnounceCount;

public:
    const OrderedDictionary<K, V>& Entries() const { return _entries; }
    int Count() const { return _entries.Count(); }
    bool ContainsKey(const K& key) const { return _entries.ContainsKey(key); }
    /// Null when the key is missing.
    const V* Find(const K& key) const { return _entries.Find(key); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    /// Throws when the key is taken.
    void Add(K key, V value) {
        _entries.Add(key, value);
        _added.OnNext({std::move(key), std::move(value)});
        AnnounceCount();
    }

    /// A key that is present keeps its place, and the replacement is announced even if the value is equal.
    void Set(K key, V value) {
        V* present = _entries.Find(key);
        if (!present)
            return Add(std::move(key), std::move(value));
        V old = std::exchange(*present, value);
        _replaced.OnNext({std::move(key), std::move(old), std::move(value)});
        _changed.OnNext();
    }

    bool Remove(K key) {
        V* present = _entries.Find(key);
        if (!present)
            return false;
        V value = std::move(*present);
        _entries.Remove(key);
        _removed.OnNext({std::move(key), std::move(value)});
        AnnounceCount();
        return true;
    }

    void Clear() { this->ClearAndAnnounce(_entries); }

    /// Signals at subscription, after every change of the map, and whenever the stream that the selector gives for
    /// any value has a value.
    template <typename Selector>
    Observable<Unit> ObserveElementProperties(Selector select) const {
        return _changed.StartWith().SwitchMap(
            [this, select] { return CombineEachNonAlloc(_entries.Values(), select); });
    }

private:
    OrderedDictionary<K, V> _entries;
};

} // namespace brackwold
