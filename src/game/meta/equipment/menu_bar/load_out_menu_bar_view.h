#pragma once

#include "game/meta/equipment/menu_bar/load_out_menu_bar_tab.h"
#include "game/meta/main_screen/main_screen_button.h"

namespace brackwold {

/// The tab bar at the top of the equipment screens: `<meta.equipment.menu_bar name="menuBar" current="Blacksmith"/>`.
class LoadOutMenuBarView final : public Component {
public:
    /// The tab of the panel that holds this bar, drawn as chosen.
    LoadOutMenuBarTabId Current{};
    MainScreenButton* ArmorButton = nullptr;
    MainScreenButton* BlacksmithButton = nullptr;
    MainScreenButton* JewelButton = nullptr;
    MainScreenButton* JewelerButton = nullptr;
    MainScreenButton* LoadOutButton = nullptr;

    MainScreenButton& Button(LoadOutMenuBarTabId tab) const;
    /// Marks the tab of this panel.
    void SetCurrent(LoadOutMenuBarTabId tab) const;

    COMPONENT(LoadOutMenuBarView, Current, ArmorButton, BlacksmithButton, JewelButton, JewelerButton, LoadOutButton);
};

} // namespace brackwold
