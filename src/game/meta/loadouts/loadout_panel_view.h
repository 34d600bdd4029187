#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/text/label.h"
#include "game/meta/equipment/menu_bar/load_out_menu_bar_view.h"
#include "game/meta/jewels/panels/jewel_views.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

/// One equipment slot of a load-out's card: the item and its three sockets.
class LoadOutEquipmentPieceView final : public Component {
public:
    brackwold::EquipmentType EquipmentType{};
    Image* ItemFrame = nullptr;
    Image* ItemIcon = nullptr;
    JewelSlotView* JewelSlotView1 = nullptr;
    JewelSlotView* JewelSlotView2 = nullptr;
    JewelSlotView* JewelSlotView3 = nullptr;

    /// Throws for a rarity that has no socket.
    JewelSlotView& GetSlotView(EquipmentRarity rarity) const;

    COMPONENT(LoadOutEquipmentPieceView, EquipmentType, ItemFrame, ItemIcon, JewelSlotView1, JewelSlotView2,
              JewelSlotView3);
};

/// One load-out's card: its hero, its pieces and their sockets, and what can be done with it.
class FullLoadOutView final : public Component {
public:
    Label* LoadOutName = nullptr;
    Image* HeroPreview = nullptr;
    std::vector<LoadOutEquipmentPieceView*> LoadOutMappings;
    Node* GrpButtons = nullptr;
    Node* GrpPurchaseBattlePass = nullptr;
    /// Says why a card beyond the owned slots waits for the battle pass.
    Label* PurchaseText = nullptr;
    ReactiveButton* BtnPurchaseBattlePass = nullptr;
    ReactiveButton* BtnDelete = nullptr;
    ReactiveButton* BtnRename = nullptr;
    ReactiveButton* BtnOverwrite = nullptr;
    ReactiveButton* BtnLoad = nullptr;

    void SetIsPurchased(bool isPurchased) {
        GrpPurchaseBattlePass->SetActive(!isPurchased);
        GrpButtons->SetActive(isPurchased);
    }

    COMPONENT(FullLoadOutView, LoadOutName, HeroPreview, LoadOutMappings, GrpButtons, GrpPurchaseBattlePass,
              PurchaseText, BtnPurchaseBattlePass, BtnDelete, BtnRename, BtnOverwrite, BtnLoad);
};

/// The stored load-outs, and the button that saves the set-up as a new one.
class LoadOutPanelView final : public PanelView {
public:
    HudResourcesView* HudResources = nullptr;
    LoadOutMenuBarView* MenuBar = nullptr;
    Node* Content = nullptr;
    ScrollView* ScrollRect = nullptr;
    /// Says what a load-out is while there is none.
    Label* EmptyText = nullptr;
    FullLoadOutView* PurchaseView = nullptr;
    ReactiveButton* Buy = nullptr;

    COMPONENT(LoadOutPanelView, HudResources, MenuBar, Content, ScrollRect, EmptyText, PurchaseView, Buy);
};

} // namespace brackwold
