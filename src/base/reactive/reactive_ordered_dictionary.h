#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/combine.h"
#include "base/reactive/subject.h"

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
class ReactiveOrderedDictionary {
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

    void Clear() {
        const OrderedDictionary<K, V> removed = std::exchange(_entries, {});
        _reset.OnNext();
        if (!removed.empty())
            AnnounceCount();
    }

    Observable<DictionaryEvent<K, V>> ObserveAdd() const { return _added; }
    Observable<DictionaryEvent<K, V>> ObserveRemove() const { return _removed; }
    Observable<DictionaryReplaceEvent<K, V>> ObserveReplace() const { return _replaced; }
    Observable<Unit> ObserveReset() const { return _reset; }

    /// Signals after any change of the keys or the values.
    Observable<Unit> ObserveChanged() const { return _changed; }

    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (!notifyCurrentCount)
            return _count;
        return Observable<int>::Defer([this] { return _count.StartWith(Count()); });
    }

    /// Signals at subscription, after every change of the map, and whenever the stream that the selector gives for
    /// any value has a value.
    template <typename Selector>
    Observable<Unit> ObserveElementProperties(Selector select) const {
        return _changed.StartWith().SwitchMap(
            [this, select] { return CombineEachNonAlloc(_entries.Values(), select); });
    }

private:
    void AnnounceCount() {
        _count.OnNext(Count());
        _changed.OnNext();
    }

    OrderedDictionary<K, V> _entries;
    Subject<DictionaryEvent<K, V>> _added;
    Subject<DictionaryEvent<K, V>> _removed;
    Subject<DictionaryReplaceEvent<K, V>> _replaced;
    Subject<Unit> _reset;
    Subject<int> _count;
    Subject<Unit> _changed;
};

} // namespace brackwold
