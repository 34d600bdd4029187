#pragma once

#include "base/lifetime/disposer.h"
#include "base/tasks/task.h"
#include "engine/scene/i_view_pool.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/devtools/savegames/debug_savegame_panel_view.h"
#include "game/ui/panels/panel_presenter.h"

#include <functional>

namespace brackwold {

class Container;
class IAuthenticationService;
class ICheatCloudSaveService;
class ICloudSaveService;
class ISavegameService;
class ISceneManagementService;
struct DebugSavegameConfig;
struct DebugSavegameData;

/// Swaps the whole savegame: a quick save kept as plain JSON in the device preferences, the game's test savegames,
/// or a player's savegame, stored or live from that account's production cloud save. A load links the savegame to
/// the account signed in here, uploads it as this account's cloud save and starts the savegame's scope again.
class DebugSavegamePanelPresenter final : public PanelPresenter<DebugSavegamePanelView> {
public:
    static constexpr const char* QuickSaveKey = "Savegame.QuickSave";

private:
    void InitializeView() override;

    void QuickSave();
    void QuickLoad();
    void SetupDefaultSaves();
    void SetupPlayersSaves();
    void ClearSaveViewPool();
    void SpawnLoadSavegameButton(const DebugSavegameData& savegame, std::function<void(std::string)> load);
    void LoadPlayerSavegame(const std::string& backendUserId, std::string savegameJson);
    Task<> LoadRemoteSavegame(std::string backendUserId);
    void LoadSavegame(std::string_view savegameJson);

    Container& _scope = Inject();
    IViewPool<DebugSavegameItemView>& _items = Inject();
    IAuthenticationService& _authentication = Inject();
    const DebugSavegameConfig& _config = Inject();
    ISavegameService& _savegames = Inject();
    IPreferencesManager& _preferences = Inject();
    ISceneManagementService& _scenes = Inject();
    ICloudSaveService& _cloudSave = Inject();
    ICheatCloudSaveService& _cheatCloudSave = Inject();
    TransientDisposer _savegameButtonsDisposer{Lifetime()};
};

} // namespace brackwold
