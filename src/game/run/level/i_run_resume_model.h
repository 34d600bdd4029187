#pragma once

#include "base/reactive/observable.h"

namespace brackwold {

/// Stores the run so that it can be resumed.
class IRunResumeModel {
public:
    virtual ~IRunResumeModel() = default;

    virtual void PersistProgress() = 0;
};

/// Stores an event run now and then.
class IEventRunModel {
public:
    virtual ~IEventRunModel() = default;

    /// True for a silent checkpoint.
    virtual Observable<bool> CheckPointReached() const = 0;
};

} // namespace brackwold
