#pragma once

#include "game/meta/equipment/menu_bar/load_out_menu_bar_view.h"
#include "game/meta/jewels/panels/jewel_views.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

/// The worn items with their sockets on one page, and the jewels that are not worn, kind by kind, on the other.
class JewelsPanelView final : public PanelView {
public:
    HudResourcesView* HudResources = nullptr;
    LoadOutMenuBarView* MenuBar = nullptr;
    std::vector<EquipmentJewelsView*> EquipmentJewelsViews;
    ReactiveButton* OrderByButton = nullptr;
    ReactiveToggle* QuickAssignToggle = nullptr;
    ReactiveButton* StatsButton = nullptr;
    Node* GrpEquippedSlots = nullptr;
    Node* GrpInventory = nullptr;
    /// The inventory's rows of tiles and headings.
    Node* Content = nullptr;
    OptimizedVerticalScrollView* ScrollRect = nullptr;
    /// Says where the jewels are while none is left to show.
    Node* EmptyInventoryHint = nullptr;

    void SetInventoryActive(bool active) {
        GrpInventory->SetActive(active);
        GrpEquippedSlots->SetActive(!active);
    }

    COMPONENT(JewelsPanelView, HudResources, MenuBar, EquipmentJewelsViews, OrderByButton, QuickAssignToggle,
              StatsButton, GrpEquippedSlots, GrpInventory, Content, ScrollRect, EmptyInventoryHint);
};

} // namespace brackwold
