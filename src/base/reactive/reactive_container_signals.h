#pragma once

#include "base/reactive/subject.h"

namespace brackwold {

/// What a watched container announces, for the container that derives from it: each entry added, removed or
/// replaced, that it was emptied, its count after a change of size, and that it changed at all. `Self` has `Count()`.
template <typename Self, typename Event, typename ReplaceEvent>
class ReactiveContainerSignals {
public:
    Observable<Event> ObserveAdd() const { return _added; }
    Observable<Event> ObserveRemove() const { return _removed; }
    Observable<ReplaceEvent> ObserveReplace() const { return _replaced; }
    Observable<Unit> ObserveReset() const { return _reset; }

    /// Signals after any change of the entries or their order.
    Observable<Unit> ObserveChanged() const { return _changed; }

    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (!notifyCurrentCount)
            return _count;
        return Observable<int>::Defer([this] { return _count.StartWith(Owner().Count()); });
    }

protected:
    /// Empties the storage, then announces the reset and, if anything was held, the new count.
    template <typename Storage>
    void ClearAndAnnounce(Storage& storage) {
        const Storage removed = std::exchange(storage, {});
        _reset.OnNext();
        if (!removed.empty())
            AnnounceCount();
    }

    void AnnounceCount() {
        _count.OnNext(Owner().Count());
        _changed.OnNext();
    }

    Subject<Event> _added;
    Subject<Event> _removed;
    Subject<ReplaceEvent> _replaced;
    Subject<Unit> _reset;
    Subject<int> _count;
    Subject<Unit> _changed;

private:
    friend Self;
    ReactiveContainerSignals() = default;
    ~ReactiveContainerSignals() = default;

    const Self& Owner() const { return static_cast<const Self&>(*this); }
};

} // namespace brackwold
