#pragma once

#include "base/inject/inject.h"
#include "game/online/cloud_save/i_cloud_save_service.h"

namespace brackwold {

class IAuthenticationService;
class ICloudSdkService;
class IEnvironmentProvider;
class ILogger;
class CloudError;
class IRealtimeDatabaseClient;
class ISavegameService;
class DeviceIdentity;

/// Keeps the cloud save in the realtime database: {env}/cloudSave/{uid}/Savegame, and a backup per push key under
/// {env}/cloudSave/{uid}/Backups. It knows nothing of conflicts.
class CloudSaveService final : public ICloudSaveService, public ICheatCloudSaveService, public TaskOwner {
public:
    CloudSaveService();

    Task<bool> UpdateCloudSave() override;
    Task<std::optional<std::string>> RetrieveCloudSaveJson(CancellationToken token) override;
    Task<std::optional<CloudSaveMetadataDto>> RetrieveCloudSaveMetadata(CancellationToken token) override;
    Task<std::string> RetrieveCloudSaveRecord(CancellationToken token) override;
    Task<bool> BackUpToCloudSave(std::string savegameJson) override;
    Task<std::optional<std::string>> RetrieveProductionCloudSaveJson(std::string backendUserId,
                                                                     CancellationToken token) override;

private:
    /// Null when signed out or without a database.
    IRealtimeDatabaseClient* Database() const;
    bool SignedOutDuring(const CloudError& error) const;
    std::string UserPath(const std::string& userId, bool isDevelopment) const;
    CloudSaveDto CreateDto() const;
    std::optional<std::string> SavegameTextOf(const std::string& record) const;

    ILogger& _logger = Inject();
    IAuthenticationService& _authentication = Inject();
    ISavegameService& _savegames = Inject();
    ICloudSdkService& _cloud = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const DeviceIdentity& _device = Inject();
};

} // namespace brackwold
