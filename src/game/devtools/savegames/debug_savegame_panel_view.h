#pragma once

#include "game/ui/controls/reactive_button.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

/// One listed savegame: a button with its name.
class DebugSavegameItemView final : public Component {
public:
    ReactiveButton* Button = nullptr;

    COMPONENT(DebugSavegameItemView, Button);
};

/// Quick save and load, the two lists (the game's test savegames, and players' savegames) and, for the second, the
/// switch that loads a player's live cloud save in place of the stored copy.
class DebugSavegamePanelView final : public PanelView {
public:
    ReactiveButton* QuickSaveButton = nullptr;
    ReactiveButton* QuickLoadButton = nullptr;
    ReactiveButton* DefaultPanelButton = nullptr;
    ReactiveButton* PlayersPanelButton = nullptr;
    ReactiveToggle* LoadRemoteToggle = nullptr;
    Node* LoadRemoteOption = nullptr;
    Node* SavegameListParent = nullptr;
    Node* EmptyList = nullptr;

    void ToggleLoadRemoteToggle(bool isShown) { LoadRemoteOption->SetActive(isShown); }

    COMPONENT(DebugSavegamePanelView, QuickSaveButton, QuickLoadButton, DefaultPanelButton, PlayersPanelButton,
              LoadRemoteToggle, LoadRemoteOption, SavegameListParent, EmptyList);
};

} // namespace brackwold
