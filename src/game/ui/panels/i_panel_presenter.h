#pragma once

#include "base/inject/type_id.h"
#include "base/tasks/task.h"

namespace brackwold {

/// What the panel service needs of a panel.
class IPanelPresenter {
public:
    virtual ~IPanelPresenter() = default;

    virtual TypeId ViewType() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    /// Ends when the panel has closed, or at once when it refuses. Asked while the panel opens, it waits for the
    /// whole opening, the presenter's own steps after the animation included, so that its closing undoes them.
    virtual Task<> CloseWhenOpenedAsync() = 0;
    virtual bool IsAnimating() const = 0;
};

} // namespace brackwold
