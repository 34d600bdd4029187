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
class ISignInRenewal;
class DeviceIdentity;

/// Keeps the cloud save in the realtime database: {env}/cloudSave/{uid}/Savegame, and a backup per push key under
/// {env}/cloudSave/{uid}/Backups. It knows nothing of conflicts.
///
/// A request that the service refuses because it ended the sign-in goes once more after a new sign-in, as a function
/// call does, so that a save under way neither fails nor stops halfway.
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
    /// Runs the request on the database; when the service ended the sign-in, once more on the new one.
    template <typename Result>
    Task<Result> Renewing(std::function<Task<Result>(IRealtimeDatabaseClient& database)> request);
    std::string UserPath(const std::string& userId, bool isDevelopment) const;
    /// The signed-in account's savegame.
    std::string SavegamePath() const;
    Task<std::optional<std::string>> Read(std::string path);
    CloudSaveDto CreateDto() const;
    std::optional<std::string> SavegameTextOf(const std::string& record) const;

    ILogger& _logger = Inject();
    IAuthenticationService& _authentication = Inject();
    ISavegameService& _savegames = Inject();
    ICloudSdkService& _cloud = Inject();
    ISignInRenewal& _renewal = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const DeviceIdentity& _device = Inject();
};

} // namespace brackwold
