#include "game/devtools/containers/savegame_cheat_container.h"

#include "base/lifetime/disposer.h"
#include "base/records/serialization.h"
#include "engine/device/device_services.h"
#include "engine/device/preference_store.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/online/cloud_save/i_cloud_save_service.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/savegame.h"
#include "game/persistence/savegame_factory.h"

namespace brackwold {

SavegameCheatContainer::SavegameCheatContainer() {
    // Plain JSON whatever the build writes to its files.
    DeclareAction("CopySavegameToClipboard",
                  [this] { _clipboard.SetText(_savegames.CreateSavegameJsonString(false)); });
    DeclareAction("LoadSavegameFromClipboard", [this] { LoadAndReload(_clipboard.Text()); });
    DeclareAction("CloudSaveStore", [this] { _cloudSave.UpdateCloudSave().Forget(); });
    DeclareAction("CloudSaveLoad", [this] { LoadCloudSave().Forget(); });
    DeclareAction("ClearSavegame", [this] { LoadAndReload(Serialize(*_factory.Create())); });
}

void SavegameCheatContainer::LoadAndReload(std::string_view text) {
    // A text that does not load leaves the savegame in use as it was; the savegame service says why.
    if (_savegames.Overwrite(text))
        _scenes.ReloadSavegameScene();
}

Task<> SavegameCheatContainer::LoadCloudSave() {
    const std::optional<std::string> json = co_await _cloudSave.RetrieveCloudSaveJson(Disposer().Token());
    LoadAndReload(json.value_or(""));
}

PreferencesCheatContainer::PreferencesCheatContainer() {
    DeclareAction("ClearPreferences", [this] { _store.DeleteAll(); });
}

} // namespace brackwold
