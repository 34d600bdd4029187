/*
 * Holds the widgets of the inventory panel and of one item in it; the presenter fills them in.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

class PotionInventoryItemView final : public Component {
public:
    Image* Icon = nullptr;
    Label* Title = nullptr;
    Label* Description = nullptr;
    Label* Amount = nullptr;
    ReactiveButton* BuyButton = nullptr;

    COMPONENT(PotionInventoryItemView, Icon, Title, Description, Amount, BuyButton);
};

class PotionsPanelView final : public PanelView {
public:
    // The parent under which the presenter spawns the items.
    Node* InventoryContainer = nullptr;

    COMPONENT(PotionsPanelView, InventoryContainer);
};

} // namespace brackwold
