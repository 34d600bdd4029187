#pragma once

#include "base/reactive/observable.h"
#include "game/economy/item_dto.h"

namespace brackwold {

/// Stores the run so that it can be resumed.
class IRunResumeModel {
public:
    virtual ~IRunResumeModel() = default;

    virtual void PersistProgress() = 0;
    /// Notes a payment from the holdings that the run made, as a potion drunk: a run continued from the snapshot
    /// before it plays that stretch again without what it bought, and has it back.
    virtual void Spent(const ItemDto& payment) = 0;
};

/// Stores an event run now and then.
class IEventRunModel {
public:
    virtual ~IEventRunModel() = default;

    /// True for a silent checkpoint.
    virtual Observable<bool> CheckPointReached() const = 0;
};

} // namespace brackwold
