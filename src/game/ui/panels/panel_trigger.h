#pragma once

#include "base/reactive/subject.h"

namespace brackwold {

/// Asks for a panel with an argument. The panel's presenter listens, keeps the payload and opens itself.
template <class T>
class PanelTrigger {
public:
    void Open(const T& payload) { _opened.OnNext(payload); }
    Observable<T> OnOpen() const { return _opened; }

private:
    Subject<T> _opened;
};

template <class T>
using IPanelTrigger = PanelTrigger<T>;

} // namespace brackwold
