#include "game/persistence/savegame_service.h"

#include "base/files/i_file_system.h"
#include "base/records/serialization.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_environment_provider.h"
#include "game/persistence/savegame_factory.h"
#include "game/persistence/savegame_loader.h"
#include "game/persistence/string_transcoder.h"

namespace brackwold {
namespace {

bool IsUnreadable(const LoadSavegameEvent& event) {
    return !event.IsSuccess() && event.ErrorType != LoadSavegameErrorType::SavegameNotFound;
}

} // namespace

SavegameService::SavegameService() {
    Adopt(LoadOrCreate());
}

void SavegameService::Save() {
    _beforeSave.OnNext();
    _preferences.Save();
    const std::string text = CreateSavegameJsonString(!_environment.IsDebugBuild());
    for (SavegameStorage* storage : {&_main, &_backup}) {
        try {
            storage->Save(text);
        } catch (const FileError& error) {
            _logger.Write(LogType::Error, "Cannot write savegame", error.what());
        }
    }
}

bool SavegameService::Overwrite(std::string_view savegameString) {
    const LoadSavegameEvent event = Load(savegameString);
    if (!event.IsSuccess()) {
        Report(event);
        return false;
    }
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
    // The backup is read even when it is not needed, to learn whether it may be written over.
    const LoadSavegameEvent main = LoadFile(_main);
    const LoadSavegameEvent backup = LoadFile(_backup);
    if (main.IsSuccess())
        return main.Savegame;
    if (backup.IsSuccess())
        return backup.Savegame;
    if (IsUnreadable(backup) || IsUnreadable(main))
        Report(IsUnreadable(backup) ? backup : main);
    return _factory.Create();
}

LoadSavegameEvent SavegameService::LoadFile(SavegameStorage& storage) const {
    LoadSavegameEvent event = _loader.Load(storage);
    if (IsUnreadable(event))
        storage.KeepUnreadable();
    return event;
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
