#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/online/cloud_save/i_cloud_save_model.h"
#include "game/persistence/load_savegame_event.h"

#include <optional>

namespace brackwold {

class BoundSavegame;
class Container;
class IAuthenticationService;
class ICloudSaveService;
class ICountdownTimer;
class IDispatcher;
class IEnvironmentProvider;
class ILogger;
class IPanelManagementService;
class IRaycastBlockerService;
class ISavegameService;
class ISceneManagementService;
class ITransactionProcessor;
class SavegameFactory;
struct CloudSaveMetadataDto;

/// Keeps the device's savegame and the account's cloud save in step. Before each upload it reads the cloud's metadata:
/// a savegame of another id or another device becomes a pending conflict, which the conflict panel settles.
///
/// Nothing here ever writes over a cloud save that it could not read, unless a backup of it was kept first; a
/// cloud save of a newer version is never written over at all.
class CloudSaveModel final : public ICloudSaveModel, public IInitializable, public TaskOwner {
public:
    static constexpr double SaveIntervalSeconds = 600;

    CloudSaveModel();

    void Initialize() override;

    const ReactiveProperty<std::shared_ptr<CloudSaveConflictData>>& PendingConflict() const override {
        return _pendingConflict;
    }
    Task<> Save() override;
    Task<> ResolveConflictWithCloud() override;
    Task<> ResolveConflictWithLocal() override;

private:
    Observable<Unit> CreateSaveObservable(bool authenticated) const;
    Task<> SaveLinkedToOtherAccount();
    Task<> SaveWithMetadata();
    Task<> TryAssignPendingConflict();
    Task<> ForceLoadCloudSave();
    Task<> UploadOverUnreadable();
    bool CheckForConflicts(const CloudSaveMetadataDto& metadata) const;
    /// The cloud's savegame text (empty: none; nothing: unreadable) and what loading it gave.
    struct CloudText {
        std::optional<std::string> Text;
        LoadSavegameEvent Load;
        bool IsNewer() const { return Load.ErrorType == LoadSavegameErrorType::VersionNotSupported; }
    };
    Task<CloudText> LoadCloudSave();
    bool StopIfNewer(bool isNewer);
    Task<bool> UpdateCloudSave();
    /// Keeps touches from the game until disposed. Held by a SerialDisposable, it ends however the task that holds it
    /// does: a fault and the scope's end included.
    Disposable BlockInput();
    Task<> ReloadWhenSceneIsFree();

    /// Gives the flags of a savegame that has just replaced the current one their defaults, when it has none yet.
    Container& _scope = Inject();
    IDispatcher& _dispatcher = Inject();
    ISavegameService& _savegames = Inject();
    /// Told of an adoption from its first wait to the swap, so that grants that come meanwhile wait for the outcome.
    BoundSavegame& _bound = Inject();
    ICloudSaveService& _cloudSave = Inject();
    IAuthenticationService& _authentication = Inject();
    ISceneManagementService& _scenes = Inject();
    IRaycastBlockerService& _blocker = Inject();
    IPanelManagementService& _panels = Inject();
    ITransactionProcessor& _transactions = Inject();
    const SavegameFactory& _factory = Inject();
    const IEnvironmentProvider& _environment = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _saveTimer = _timers.Create(TimeType::Real, _disposer);
    ReactiveProperty<std::shared_ptr<CloudSaveConflictData>> _pendingConflict;
    bool _isSaving = false;
    /// Set once the cloud holds a savegame newer than this client: uploads stop for this model's life.
    bool _isCloudNewer = false;
};

} // namespace brackwold
