#pragma once

#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"

#include <memory>
#include <string>

namespace brackwold {

struct Savegame;

/// A cloud savegame that is not this device's, waiting for a choice.
struct CloudSaveConflictData {
    /// Plain JSON, as Overwrite takes it.
    std::string CloudSavegameJsonString;
    std::shared_ptr<Savegame> CloudSavegame;
    /// False when the device's savegame belongs to another account, so that it must not replace this one's.
    bool AllowCloudSavegameOverwrite = false;
};

/// Uploads the savegame while the player is signed in, and parks a conflict when the cloud holds another one.
class ICloudSaveModel {
public:
    virtual ~ICloudSaveModel() = default;

    virtual const ReactiveProperty<std::shared_ptr<CloudSaveConflictData>>& PendingConflict() const = 0;
    virtual Task<> Save() = 0;
    /// Replaces the device's savegame with the cloud's and rebuilds the savegame scene.
    virtual Task<> ResolveConflictWithCloud() = 0;
    /// Replaces the cloud's savegame with the device's, keeping the cloud's as a backup.
    virtual Task<> ResolveConflictWithLocal() = 0;
};

} // namespace brackwold
