#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/persistence/savegame_storage.h"

namespace brackwold {

class IEnvironmentProvider;
class IFileSystem;
class ILogger;
class SavegameFactory;
class SavegameLoader;
class StringTranscoder;

/// Keeps the savegame in two files of the same text, so that one can stand in for the other. A file that does not load
/// is never written over, as it may be all that is left of a player's progress; nor is one of a newer version.
class SavegameService final : public ISavegameService, public IDisposable {
public:
    SavegameService();

    brackwold::Savegame& Savegame() override { return *_savegame; }
    Observable<Unit> OnBeforeSave() const override { return _beforeSave; }
    bool Save() override;
    std::optional<StorageNotice> StartNotice() const override { return _startNotice; }
    bool Overwrite(std::string_view savegameString) override;
    std::string CreateSavegameJsonString(bool encoded) const override;
    LoadSavegameEvent Load(std::string_view savegameString) const override;

    void Dispose() override { Save(); }

private:
    std::shared_ptr<brackwold::Savegame> LoadOrCreate();
    void Adopt(std::shared_ptr<brackwold::Savegame> savegame);
    void Report(const LoadSavegameEvent& failure) const;
    void TellWhetherSaved(bool isSaved);

    ILogger& _logger = Inject();
    IPreferencesManager& _preferences = Inject();
    const IEnvironmentProvider& _environment = Inject();
    const StringTranscoder& _transcoder = Inject();
    const SavegameLoader& _loader = Inject();
    const SavegameFactory& _factory = Inject();
    IFileSystem& _files = Inject();
    IStorageNotices& _notices = Inject();
    SavegameStorage _main{SavegameConstants::SavegameFilePath};
    SavegameStorage _backup{SavegameConstants::SavegameBackupPath};
    Subject<Unit> _beforeSave;
    std::shared_ptr<brackwold::Savegame> _savegame;
    std::optional<StorageNotice> _startNotice;
    bool _isSaving = true;
    bool _isFailing = false;
};

} // namespace brackwold
