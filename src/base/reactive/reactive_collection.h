#pragma once

#include "base/reactive/combine.h"
#include "base/reactive/reactive_container_signals.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brackwold {

template <typename T>
struct CollectionEvent {
    int Index = 0;
    T Value;
};

template <typename T>
struct CollectionReplaceEvent {
    int Index = 0;
    T OldValue;
    T NewValue;
};

/// A list that can be watched. Each change is complete before it is announced, so handlers may change the list again.
/// Hand it out as a const reference.
template <typename T>
class ReactiveCollection
    : public ReactiveContainerSignals<ReactiveCollection<T>, CollectionEvent<T>, CollectionReplaceEvent<T>> {
    using Signals = ReactiveContainerSignals<ReactiveCollection<T>, CollectionEvent<T>, CollectionReplaceEvent<T>>;
    using Signals::_added;
    using Signals::_changed;
    using Signals::_removed;
    using Signals::_replaced;
    using Signals::AnnounceCount;

public:
    ReactiveCollection() = default;
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    /// Copy it before a loop whose body may change the list.
    const std::vector<T>& Items() const { return _items; }
    int Count() const { return static_cast<int>(_items.size()); }
    decltype(auto) operator[](int index) const { return Items().at(index); }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    /// -1 when the value is missing.
    int IndexOf(const T& value) const {
        const auto found = std::find(begin(), end(), value);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    void Add(T value) { Insert(Count(), std::move(value)); }

    void Insert(int index, T value) {
        if (index < 0 || index > Count())
            throw std::out_of_range("There is no such place in the list");
        _items.insert(_items.begin() + index, value);
        _added.OnNext({index, std::move(value)});
        AnnounceCount();
    }

    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        T value = std::move(_items.at(index));
        _items.erase(_items.begin() + index);
        _removed.OnNext({index, std::move(value)});
        AnnounceCount();
    }

    void Set(int index, T value) {
        T old = std::exchange(_items.at(index), value);
        _replaced.OnNext({index, std::move(old), std::move(value)});
        _changed.OnNext();
    }

    void Move(int from, int to) {
        if (std::min(from, to) < 0 || std::max(from, to) >= Count())
            throw std::out_of_range("There is no such place in the list");
        T value = std::move(_items[from]);
        _items.erase(_items.begin() + from);
        _items.insert(_items.begin() + to, std::move(value));
        _changed.OnNext();
    }

    void Clear() { this->ClearAndAnnounce(_items); }

    /// Signals at subscription, after every change of the list, and whenever the stream that the selector gives for
    /// any element has a value.
    template <typename Selector>
    Observable<Unit> ObserveElementProperties(Selector select) const {
        return _changed.StartWith().SwitchMap([this, select] { return CombineEachNonAlloc(_items, select); });
    }

protected:
    explicit ReactiveCollection(std::vector<T>& storage) : _items(storage) {}

private:
    std::vector<T> _ownItems;
    std::vector<T>& _items = _ownItems;
};

/// A reactive list whose items live in a list of a stored record, which must outlive it.
template <typename T>
class ReactiveCollectionWrapper final : public ReactiveCollection<T> {
public:
    explicit ReactiveCollectionWrapper(std::vector<T>& stored) : ReactiveCollection<T>(stored) {}
};

} // namespace brackwold
