#pragma once

#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "game/devtools/cheat_container.h"

namespace brackwold {

class ICloudSaveService;
class IClipboard;
class ISavegameService;
class ISceneManagementService;
class PreferenceStore;
class SavegameFactory;

/// The savegame as a whole: through the clipboard, to and from the cloud save, or new.
class SavegameCheatContainer final : public CheatContainer, public TaskOwner {
public:
    static constexpr const char* KCategoryName = "Savegame";

    SavegameCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    /// Loads a savegame's text in place of the one in use, and starts the savegame's scope again on it.
    void LoadAndReload(std::string_view text);
    Task<> LoadCloudSave();

    ISavegameService& _savegames = Inject();
    const SavegameFactory& _factory = Inject();
    ISceneManagementService& _scenes = Inject();
    ICloudSaveService& _cloudSave = Inject();
    IClipboard& _clipboard = Inject();
};

/// Forgets every device preference.
class PreferencesCheatContainer final : public CheatContainer {
public:
    static constexpr const char* KCategoryName = "Player Prefs";

    PreferencesCheatContainer();
    std::string CategoryName() const override { return KCategoryName; }

private:
    PreferenceStore& _store = Inject();
};

} // namespace brackwold
