#pragma once

#include "base/tasks/task.h"

namespace brackwold {

/// Drives the run from wave to wave.
class ILevelPresenter {
public:
    virtual ~ILevelPresenter() = default;

    /// Shows the wave's banner, then starts it.
    virtual Task<> StartWave() = 0;
    virtual void QuitLevel() = 0;
    /// Whether quitting now gives the run's entry back, as it does only at the very start of a run.
    virtual bool IsQuitRefunded() const = 0;
};

} // namespace brackwold
