#include "game/online/cloud_save/cloud_save_model.h"

#include "base/reactive/combine.h"
#include "base/records/serialization.h"
#include "base/tasks/waits.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/app/time/i_dispatcher.h"
#include "game/app/update/version_panel_views.h"
#include "game/economy/i_transaction_processor.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/cloud/i_cloud_clients.h"
#include "game/online/cloud_save/i_cloud_save_service.h"
#include "game/online/cloud_save/savegame_facts.h"
#include "game/persistence/bound_savegame.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/persistence/savegame_factory.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <stdexcept>

namespace brackwold {
namespace {

constexpr float QuietSeconds = 5;

} // namespace

CloudSaveModel::CloudSaveModel() {
    _logger.SetTag("CloudSaveModel");
}

void CloudSaveModel::Initialize() {
    _authentication.IsAuthenticated()
        .SwitchMap([this](bool authenticated) { return CreateSaveObservable(authenticated); })
        .Subscribe([this] { Save().Forget(); })
        .AddTo(_disposer);
}

Observable<Unit> CloudSaveModel::CreateSaveObservable(bool authenticated) const {
    if (!authenticated)
        return Observable<Unit>::Never();
    const Observable<Unit> settled =
        Merge(_transactions.OnTransactionCompleted().AsUnit(), _scenes.OnSceneInitialized().AsUnit())
            .Debounce(QuietSeconds, TimeType::Real);
    const Observable<Unit> paused = _dispatcher.OnApplicationPauseEnter().ThrottleFirst(QuietSeconds, TimeType::Real);
    return Merge(settled, paused, _saveTimer.OnExpire()).StartWith();
}

Task<> CloudSaveModel::Save() {
    if (_authentication.UserId().empty()) {
        _logger.Error("Cannot save game without user id");
        co_return;
    }
    if (_pendingConflict.Value() || _isCloudNewer)
        co_return;
    const std::string linked = LinkedAccountOf(_savegames.Savegame());
    if (!linked.empty() && linked != _authentication.UserId()) {
        co_await SaveLinkedToOtherAccount();
        co_return;
    }
    if (_isSaving)
        co_return;
    _isSaving = true;
    // Whatever way the attempt ends, a fault or the scope's end included, the next one may start.
    const Finally done([this] { _isSaving = false; });
    try {
        co_await SaveWithMetadata();
    } catch (const CloudError& error) {
        // A read refused midway, as when the player signs out meanwhile: the next trigger tries again.
        _logger.Log("The cloud save attempt ended: {}", error.what());
    }
}

Task<> CloudSaveModel::SaveLinkedToOtherAccount() {
    const CloudText cloud = co_await LoadCloudSave();
    if (cloud.Text && cloud.Text->empty()) {
        // The account has no cloud save: a fresh start is what it offers.
        const std::shared_ptr<Savegame> fresh = _factory.Create();
        _pendingConflict.Set(
            std::make_shared<CloudSaveConflictData>(CloudSaveConflictData{Serialize(*fresh), fresh, false}));
        co_return;
    }
    if (cloud.Load.IsSuccess()) {
        _pendingConflict.Set(
            std::make_shared<CloudSaveConflictData>(CloudSaveConflictData{*cloud.Text, cloud.Load.Savegame, false}));
    } else if (!StopIfNewer(cloud.IsNewer())) {
        // The account has a cloud save that does not load. Offering a fresh start would let it be written over, so
        // both stay as they are.
        _logger.Error("Cannot load CloudSave. Reason {}", cloud.Load.ErrorType);
    }
}

Task<> CloudSaveModel::SaveWithMetadata() {
    const std::optional<CloudSaveMetadataDto> metadata =
        co_await _cloudSave.RetrieveCloudSaveMetadata(_disposer.Token());
    if (!metadata) {
        co_await UploadOverUnreadable();
        co_return;
    }
    if (StopIfNewer(metadata->SavegameVersion > SavegameConstants::SavegameVersion))
        co_return;
    const bool hasConflict = CheckForConflicts(*metadata);
    if (metadata->ForceLoad)
        co_await ForceLoadCloudSave();
    else if (hasConflict)
        co_await TryAssignPendingConflict();
    else
        co_await UpdateCloudSave();
}

Task<> CloudSaveModel::UploadOverUnreadable() {
    // No metadata may still mean a record that is there but cannot be read: keep a copy of it before replacing it.
    const std::string record = co_await _cloudSave.RetrieveCloudSaveRecord(_disposer.Token());
    if (!record.empty() && !co_await _cloudSave.BackUpToCloudSave(record))
        co_return;
    co_await UpdateCloudSave();
}

bool CloudSaveModel::CheckForConflicts(const CloudSaveMetadataDto& metadata) const {
    const Savegame& local = _savegames.Savegame();
    return metadata.SavegameId != local.Id || metadata.DeviceId != local.Metadata.DeviceId;
}

bool CloudSaveModel::StopIfNewer(bool isNewer) {
    if (isNewer) {
        // An older client must never write over a newer cloud save: uploads stop for this model's life.
        _isCloudNewer = true;
        _panels.Open<NewVersionAvailablePanelView>();
    }
    return isNewer;
}

Task<CloudSaveModel::CloudText> CloudSaveModel::LoadCloudSave() {
    CloudText cloud{co_await _cloudSave.RetrieveCloudSaveJson(_disposer.Token())};
    if (cloud.Text)
        cloud.Load = _savegames.Load(*cloud.Text);
    co_return cloud;
}

Task<> CloudSaveModel::TryAssignPendingConflict() {
    const CloudText cloud = co_await LoadCloudSave();
    if (cloud.Load.IsSuccess()) {
        _pendingConflict.Set(
            std::make_shared<CloudSaveConflictData>(CloudSaveConflictData{*cloud.Text, cloud.Load.Savegame, true}));
        co_return;
    }
    _logger.Write(LogType::Error, fmt::format("Cannot load CloudSave. Reason {}", cloud.Load.ErrorType),
                  cloud.Load.ErrorMessage);
    if (!StopIfNewer(cloud.IsNewer()))
        co_await UploadOverUnreadable();
}

Task<> CloudSaveModel::ForceLoadCloudSave() {
    const CloudText cloud = co_await LoadCloudSave();
    if (!cloud.Load.IsSuccess()) {
        _logger.Write(LogType::Error, fmt::format("Cannot load CloudSave. Reason {}", cloud.Load.ErrorType),
                      cloud.Load.ErrorMessage);
        if (!StopIfNewer(cloud.IsNewer()))
            co_await UploadOverUnreadable();
        co_return;
    }
    const SerialDisposable blocked(BlockInput());
    SerialDisposable adopting(_bound.BeginAdoption());
    if (!co_await _cloudSave.BackUpToCloudSave(_savegames.CreateSavegameJsonString(false)) ||
        !_savegames.Overwrite(*cloud.Text))
        co_return;
    LinkToAccount(_scope, _savegames.Savegame(), _authentication.UserId());
    _savegames.Save();
    adopting.Clear();
    if (!co_await UpdateCloudSave())
        _logger.Error("Failed to update CloudSave");
    co_await ReloadWhenSceneIsFree();
}

Task<> CloudSaveModel::ResolveConflictWithCloud() {
    const std::shared_ptr<CloudSaveConflictData> conflict = _pendingConflict.Value();
    if (!conflict)
        co_return;
    const SerialDisposable blocked(BlockInput());
    SerialDisposable adopting(_bound.BeginAdoption());
    if (CurrentChapterOf(_savegames.Savegame()) >= 2 &&
        !co_await _cloudSave.BackUpToCloudSave(_savegames.CreateSavegameJsonString(false)))
        co_return;
    const bool overwritten = _savegames.Overwrite(conflict->CloudSavegameJsonString);
    adopting.Clear();
    _pendingConflict.Set(nullptr);
    if (!overwritten)
        co_return;
    co_await UpdateCloudSave();
    // A reload asked for while a scene is loading would be dropped, and the features would go on writing into the
    // savegame that was just replaced.
    co_await ReloadWhenSceneIsFree();
}

Task<> CloudSaveModel::ResolveConflictWithLocal() {
    const std::shared_ptr<CloudSaveConflictData> conflict = _pendingConflict.Value();
    if (!conflict || _authentication.UserId().empty())
        co_return;
    if (!conflict->AllowCloudSavegameOverwrite) {
        if (!_environment.IsDebugBuild())
            throw std::logic_error("Cannot overwrite CloudSavegame without permission");
        LinkToAccount(_scope, _savegames.Savegame(), _authentication.UserId());
    }
    const SerialDisposable blocked(BlockInput());
    if (!co_await _cloudSave.BackUpToCloudSave(conflict->CloudSavegameJsonString))
        co_return;
    co_await UpdateCloudSave();
    _pendingConflict.Set(nullptr);
}

Task<bool> CloudSaveModel::UpdateCloudSave() {
    // Only now, with the account's cloud copy weighed, does the savegame become the account's. A fresh start linked
    // earlier, because the device still knows the account, would count as the account's own progress and could win
    // over its cloud save.
    Savegame& savegame = _savegames.Savegame();
    if (LinkedAccountOf(savegame).empty() && _authentication.IsAuthenticated().Value())
        LinkToAccount(_scope, savegame, _authentication.UserId());
    const bool updated = co_await _cloudSave.UpdateCloudSave();
    _saveTimer.StartFromNow(SaveIntervalSeconds);
    co_return updated;
}

Disposable CloudSaveModel::BlockInput() {
    return Disposable::Create([this, blocker = _blocker.Block(false)] { _blocker.Remove(blocker); });
}

Task<> CloudSaveModel::ReloadWhenSceneIsFree() {
    while (_scenes.Loading())
        co_await NextFrame(_disposer.Token());
    _scenes.ReloadSavegameScene();
}

} // namespace brackwold
