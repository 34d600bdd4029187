#pragma once

#include "base/tasks/task.h"
#include "game/online/cloud_save/cloud_save_dto.h"

#include <optional>
#include <string>

namespace brackwold {

/// Reads and writes the signed-in account's cloud save and its backups. A failed write is false, and nothing, or
/// the empty text, stands for a cloud save that is not there; only a fault of the database itself throws.
class ICloudSaveService {
public:
    virtual ~ICloudSaveService() = default;

    /// Uploads the local savegame as the cloud save.
    virtual Task<bool> UpdateCloudSave() = 0;
    /// The cloud's savegame text: empty when there is none, nothing when the record is unreadable.
    virtual Task<std::optional<std::string>> RetrieveCloudSaveJson(CancellationToken token) = 0;
    /// Nothing when there is none or when it is unreadable.
    virtual Task<std::optional<CloudSaveMetadataDto>> RetrieveCloudSaveMetadata(CancellationToken token) = 0;
    /// The whole cloud record as the database holds it, empty when there is none: what to back up before replacing a
    /// record that cannot be read.
    virtual Task<std::string> RetrieveCloudSaveRecord(CancellationToken token) = 0;
    /// Keeps a text as a new backup; backups are never deleted by the game.
    virtual Task<bool> BackUpToCloudSave(std::string savegameJson) = 0;
};

/// For the developers' menu: any account's production cloud save. The backend lets operators alone read it.
class ICheatCloudSaveService {
public:
    virtual ~ICheatCloudSaveService() = default;

    virtual Task<std::optional<std::string>> RetrieveProductionCloudSaveJson(std::string backendUserId,
                                                                             CancellationToken token) = 0;
};

} // namespace brackwold
