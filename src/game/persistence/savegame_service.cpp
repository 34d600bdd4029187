#include "game/persistence/savegame_service.h"

#include "base/files/i_file_system.h"
#include "base/files/unreadable_files.h"
#include "base/records/serialization.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/persistence/savegame_factory.h"
#include "game/persistence/savegame_loader.h"
#include "game/persistence/string_transcoder.h"

#include <algorithm>
#include <limits>

namespace brackwold {
namespace {

using enum LoadSavegameErrorType;

bool IsUnreadable(const LoadSavegameEvent& event) {
    return !event.IsSuccess() && event.ErrorType != SavegameNotFound;
}

bool IsNewer(const LoadSavegameEvent& event) {
    return event.ErrorType == VersionNotSupported;
}

/// Of two copies of one savegame on this device, the one with the higher save count was saved later, whatever the
/// device's clock does: also when it is a copy from the cloud that was played less. Copies of older builds, which
/// count nothing, go by play time, which only grows too. Other savegames, as one just taken from the cloud, go by the
/// clock.
bool IsAhead(const Savegame& one, const Savegame& other) {
    const SavegameMetadata& a = one.Metadata;
    const SavegameMetadata& b = other.Metadata;
    if (one.Id == other.Id && a.DeviceId == b.DeviceId) {
        if (a.SaveCount != b.SaveCount)
            return a.SaveCount > b.SaveCount;
        if (a.TotalPlayTime != b.TotalPlayTime)
            return a.TotalPlayTime > b.TotalPlayTime;
    }
    return a.UpdatedUtc > b.UpdatedUtc;
}

} // namespace

SavegameService::SavegameService() {
    std::shared_ptr<brackwold::Savegame> savegame = LoadOrCreate();
    // A stand-in for a savegame that cannot be read here takes no part in the player's identity.
    if (_isSaving)
        Adopt(std::move(savegame));
    else
        _savegame = std::move(savegame);
}

bool SavegameService::Save() {
    if (!_isSaving)
        return false;
    _beforeSave.OnNext();
    _preferences.Save();
    // A count of a damaged or edited file may stand at the top already; there it stays.
    std::int64_t& count = _savegame->Metadata.SaveCount;
    count = count < std::numeric_limits<std::int64_t>::max() ? count + 1 : count;
    const std::string text = CreateSavegameJsonString(!_environment.IsDebugBuild());
    bool isSaved = true;
    bool isHeld = false;
    for (SavegameStorage* storage : {&_main, &_backup}) {
        try {
            storage->Save(text);
            isHeld = true;
        } catch (const FileError& error) {
            // The player is told, and can do something about it; the log keeps the details.
            _logger.Write(LogType::Warning, "Cannot write savegame", error.what());
            isSaved = false;
        }
    }
    TellWhetherSaved(isSaved);
    return isHeld;
}

void SavegameService::TellWhetherSaved(bool isSaved) {
    if (isSaved == !_isFailing)
        return;
    _isFailing = !isSaved;
    _notices.Tell({isSaved ? StorageNoticeType::SavingWorksAgain : StorageNoticeType::SavingFails, _files.Where("")});
}

bool SavegameService::Overwrite(std::string_view savegameString) {
    const LoadSavegameEvent event = Load(savegameString);
    if (!event.IsSuccess()) {
        Report(event);
        return false;
    }
    // A savegame chosen in place of one that this version cannot read ends the wait for an update. The files of that
    // one are kept, as any that are written over.
    if (!_isSaving) {
        _main.KeepUnreadable();
        _backup.KeepUnreadable();
        _isSaving = true;
        _startNotice.reset();
    }
    // The adopted savegame may have been saved less often than the one that it replaces, as a cloud copy of it that
    // was played less: were a file to keep the replaced one, that must not win at the next start.
    std::int64_t& count = event.Savegame->Metadata.SaveCount;
    count = std::max(count, _savegame->Metadata.SaveCount);
    Adopt(event.Savegame);
    Save();
    return true;
}

std::string SavegameService::CreateSavegameJsonString(bool encoded) const {
    const std::string json = Serialize(*_savegame);
    return encoded ? _transcoder.Encode(json) : json;
}

LoadSavegameEvent SavegameService::Load(std::string_view savegameString) const {
    return _loader.Load(savegameString);
}

std::shared_ptr<Savegame> SavegameService::LoadOrCreate() {
    const LoadSavegameEvent main = _loader.Load(_main);
    const LoadSavegameEvent backup = _loader.Load(_backup);

    // Either may hold progress that this version cannot read, and an older state must not replace it.
    if (IsNewer(main) || IsNewer(backup)) {
        Report(IsNewer(backup) ? backup : main);
        _isSaving = false;
        _startNotice = {StorageNoticeType::UpdateNeeded, _files.Where("")};
        return _factory.Create();
    }
    for (auto [storage, event] : {std::pair{&_main, &main}, std::pair{&_backup, &backup}}) {
        if (IsUnreadable(*event))
            storage->KeepUnreadable();
    }

    // When one file could not be replaced, the other is ahead of it.
    if (main.IsSuccess() && backup.IsSuccess())
        return IsAhead(*backup.Savegame, *main.Savegame) ? backup.Savegame : main.Savegame;
    if (main.IsSuccess())
        return main.Savegame;
    if (backup.IsSuccess())
        return backup.Savegame;
    if (IsUnreadable(backup) || IsUnreadable(main)) {
        Report(IsUnreadable(backup) ? backup : main);
        _startNotice = {StorageNoticeType::StartedOver, _files.Where(UnreadableFolder)};
    }
    return _factory.Create();
}

void SavegameService::Adopt(std::shared_ptr<brackwold::Savegame> savegame) {
    _savegame = std::move(savegame);
    _preferences.SetUserId(_savegame->Id);
}

void SavegameService::Report(const LoadSavegameEvent& failure) const {
    const std::string message = fmt::format("Cannot load savegame. Reason {}", failure.ErrorType);
    _logger.Write(LogType::Error, message, failure.ErrorMessage);
}

} // namespace brackwold
