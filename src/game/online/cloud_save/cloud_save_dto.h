#pragma once

#include "base/records/record.h"
#include "base/time/date_time_offset.h"

#include <optional>
#include <string>

namespace brackwold {

/// What the device reads before it uploads, to tell whether the cloud's savegame is its own.
struct CloudSaveMetadataDto {
    std::string SavegameId;
    int SavegameVersion = 0;
    /// The uploading device, read at upload time.
    std::string DeviceId;
    DateTimeOffset UpdatedUtc;
    TimeSpan TotalPlayTime;
    /// Set by an operator: the device then takes the cloud's copy. The device always writes false.
    bool ForceLoad = false;
    RECORD(CloudSaveMetadataDto, SavegameId, SavegameVersion, DeviceId, UpdatedUtc, TotalPlayTime, ForceLoad);
};

/// The cloud save of one account, stored as a tree of fields at {env}/cloudSave/{uid}/Savegame.
struct CloudSaveDto {
    std::optional<CloudSaveMetadataDto> Metadata;
    /// The whole savegame as plain JSON text.
    std::optional<std::string> SavegameJsonString;
    RECORD(CloudSaveDto, Metadata, SavegameJsonString);
};

} // namespace brackwold
