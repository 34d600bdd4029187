/*
 * Fills the debug savegame panel and loads the savegame that is picked there. The panel shows one
 * of two lists, the game's own test savegames or the players' copies, and switching empties the
 * button list before filling it again. Quick load, a list button and a download from the cloud all
 * end in LoadSavegame, which replaces the current savegame and reloads the scene. The list buttons
 * live in _savegameButtonsDisposer, apart from the panel's fixed buttons, which last for the
 * panel's Lifetime.
 */
#include "game/devtools/savegames/debug_savegame_panel_presenter.h"

#include "base/inject/container.h"
#include "base/text/strings.h"
#include "engine/scene/node.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/app/scenes/i_scene_management_service.h"
#include "game/devtools/savegames/debug_savegame_config.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/cloud_save/i_cloud_save_service.h"
#include "game/online/cloud_save/savegame_facts.h"
#include "game/persistence/i_savegame_service.h"

#include <stdexcept>

namespace brackwold {

void DebugSavegamePanelPresenter::InitializeView() {
    DebugSavegamePanelView& view = View();
    const auto onClick = [this](ReactiveButton* button, std::function<void()> action) {
        button->OnButtonClicked().Subscribe(std::move(action)).AddTo(Lifetime());
    };
    onClick(view.QuickSaveButton, [this] { QuickSave(); });
    onClick(view.QuickLoadButton, [this] { QuickLoad(); });
    onClick(view.DefaultPanelButton, [this] { SetupDefaultSaves(); });
    onClick(view.PlayersPanelButton, [this] { SetupPlayersSaves(); });
    SetupDefaultSaves();
}

void DebugSavegamePanelPresenter::QuickSave() {
    // Plain JSON whatever the build writes to its files, so that a developer can read it.
    _preferences.SetString(QuickSaveKey, _savegames.CreateSavegameJsonString(false));
}

void DebugSavegamePanelPresenter::QuickLoad() {
    // There is a single slot, which each quick save overwrites. An empty text means that nothing
    // was saved yet, and the click then does nothing.
    const std::string saved = _preferences.GetString(QuickSaveKey);
    if (!saved.empty())
        LoadSavegame(saved);
}

void DebugSavegamePanelPresenter::ClearSaveViewPool() {
    // Ends the buttons' clicks and puts the buttons back into the pool.
    _savegameButtonsDisposer.Clear();
}

void DebugSavegamePanelPresenter::SpawnLoadSavegameButton(const DebugSavegameData& savegame,
                                                          std::function<void(std::string)> load) {
    // The item and its click share one disposer, so clearing it ends both and a reused item does
    // not keep the click of an earlier savegame. The text is copied into the handler when the
    // button is made.
    DebugSavegameItemView& item = _items.Spawn(_savegameButtonsDisposer, View().SavegameListParent);
    item.Button->SetText(savegame.Name);
    item.Button->OnButtonClicked()
        .Subscribe([load = std::move(load), text = savegame.SavegameText()] { load(text); })
        .AddTo(_savegameButtonsDisposer);
}

void DebugSavegamePanelPresenter::SetupDefaultSaves() {
    ClearSaveViewPool();
    View().ToggleLoadRemoteToggle(false);
    const auto load = [this](const std::string& text) { LoadSavegame(text); };
    for (const DebugSavegameData& savegame : _config.Savegames)
        SpawnLoadSavegameButton(savegame, load);
    for (const DebugSavegameData& savegame : _config.ProgressSavegames)
        SpawnLoadSavegameButton(savegame, load);
    View().EmptyList->SetActive(_config.Savegames.empty() && _config.ProgressSavegames.empty());
}

void DebugSavegamePanelPresenter::SetupPlayersSaves() {
    ClearSaveViewPool();
    View().ToggleLoadRemoteToggle(true);
    for (const DebugPlayerSavegameData& player : _config.PlayerProgressSavegames)
        SpawnLoadSavegameButton(player.DebugSavegameData, [this, id = player.BackendUserId](std::string text) {
            LoadPlayerSavegame(id, std::move(text));
        });
    View().EmptyList->SetActive(_config.PlayerProgressSavegames.empty());
}

void DebugSavegamePanelPresenter::LoadPlayerSavegame(const std::string& backendUserId, std::string savegameJson) {
    // The toggle is read at the click, not when the list is built, so it can be switched while the
    // buttons are showing.
    if (View().LoadRemoteToggle->IsOn())
        LoadRemoteSavegame(backendUserId).Forget();
    else
        LoadSavegame(savegameJson);
}

// Takes the id by value: the coroutine runs on after its caller has returned, and a reference
// could by then point to a button's handler that is gone.
Task<> DebugSavegamePanelPresenter::LoadRemoteSavegame(std::string backendUserId) {
    if (!_authentication.IsAuthenticated().Value())
        throw std::runtime_error("Not authenticated");
    // The backend serves another account's cloud save only to an account that holds the operators' right.
    const std::optional<std::string> json =
        co_await _cheatCloudSave.RetrieveProductionCloudSaveJson(std::string(Trim(backendUserId)), Lifetime().Token());
    // A missing cloud save becomes an empty text and meets the same check in LoadSavegame as any
    // other.
    LoadSavegame(json.value_or(""));
}

void DebugSavegamePanelPresenter::LoadSavegame(std::string_view savegameJson) {
    // A text that does not load leaves everything as it was; the savegame service says why.
    if (!_savegames.Overwrite(savegameJson))
        return;
    // Reached only once the savegame has been replaced, so a refused text leaves the panel open.
    // The order below counts: the account link is set before the cloud update starts, and the
    // scene reloads last, on the new savegame.
    Close();
    // The savegame now belongs to the account signed in on this device, whoever played it.
    LinkToAccount(_scope, _savegames.Savegame(), _preferences.BackendUserId());
    _cloudSave.UpdateCloudSave().Forget();
    _scenes.ReloadSavegameScene();
}

} // namespace brackwold
