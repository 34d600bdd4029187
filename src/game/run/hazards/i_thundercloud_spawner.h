#pragma once

#include "base/tasks/task.h"

namespace brackwold {

class IThundercloudSpawner {
public:
    virtual ~IThundercloudSpawner() = default;

    /// Sends one cloud across the view, whether or not the level has that hazard. Completes when the cloud is gone,
    /// which is with the wave at the latest.
    virtual Task<> SpawnThunderCloud() = 0;
};

} // namespace brackwold
