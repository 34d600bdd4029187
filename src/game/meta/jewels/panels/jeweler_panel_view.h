#pragma once

#include "engine/canvas/slider.h"
#include "engine/text/label.h"
#include "game/meta/equipment/menu_bar/load_out_menu_bar_view.h"
#include "game/meta/jewels/panels/jewel_views.h"
#include "game/ui/controls/reactive_toggle.h"
#include "game/ui/lists/carousel_view.h"
#include "game/ui/lists/optimized_vertical_scroll_view.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

/// The effect of the chosen jewels now and after the merge.
class JewelMergeEffectView final : public Component {
public:
    Label* Title = nullptr;
    Label* Before = nullptr;
    Label* After = nullptr;

    COMPONENT(JewelMergeEffectView, Title, Before, After);
};

/// The merge area of the jeweler: two inputs, the effect before and after, and the two merge buttons.
class JewelMergeView final : public Component {
public:
    /// The two inputs, drawn as sockets.
    std::vector<JewelSlotView*> SlotViews;
    Slider* FuseSlider = nullptr;
    ReactiveButton* MergeButton = nullptr;
    ReactiveButton* BulkMergeButton = nullptr;
    JewelMergeEffectView* EffectView = nullptr;

    void SetVisible(bool visible) { SetActive(visible); }
    /// Eases the bar under the inputs to the number chosen.
    void SetSelectedNumber(int amount);

    COMPONENT(JewelMergeView, SlotViews, FuseSlider, MergeButton, BulkMergeButton, EffectView);
};

/// The jeweler: the merge area above, and the jewels below the top level that can be chosen, a page at a time.
class JewelerPanelView final : public PanelView {
public:
    LoadOutMenuBarView* MenuBar = nullptr;
    HudResourcesView* HudResources = nullptr;
    JewelMergeView* MergeView = nullptr;
    ReactiveButton* NextPageButton = nullptr;
    ReactiveButton* PreviousPageButton = nullptr;
    Label* PaginationText = nullptr;
    Node* PaginationContainer = nullptr;
    OptimizedVerticalScrollView* ScrollRect = nullptr;
    Node* Content = nullptr;
    /// Says where the jewels are while none is left to merge.
    Node* EmptyInventoryHint = nullptr;

    void ScrollInventoryToTop() { ScrollRect->ScrollTo(0); }

    COMPONENT(JewelerPanelView, MenuBar, HudResources, MergeView, NextPageButton, PreviousPageButton, PaginationText,
              PaginationContainer, ScrollRect, Content, EmptyInventoryHint);
};

/// One entry of the bulk merge's carousel: every kind, or one.
class JewelerCarouselItemView final : public CarouselItemViewBase {
public:
    Image* GemImage = nullptr;
    ReactiveButton* Button = nullptr;
    Label* Text = nullptr;

    void SetIsCentered(bool isCentered) override {
        CarouselItemViewBase::SetIsCentered(isCentered);
        SetAlpha(isCentered ? 1.0f : 0.6f);
    }

    COMPONENT(JewelerCarouselItemView, GemImage, Button, Text);
};

/// One level that the bulk merge may take.
class JewelerBulkMergeLevelToggle final : public Component {
public:
    int Level = 1;
    ReactiveToggle* LevelToggle = nullptr;
    Label* Text = nullptr;

    void UpdateText();

    COMPONENT(JewelerBulkMergeLevelToggle, Level, LevelToggle, Text);
};

/// The bulk merge: a kind or all of them, the levels to merge, and the button; an overlay covers it while it works.
class JewelerBulkMergePanelView final : public PanelView {
public:
    CarouselView* Carousel = nullptr;
    std::vector<JewelerBulkMergeLevelToggle*> LevelToggles;
    ReactiveButton* MergeButton = nullptr;
    Node* LoadingScreen = nullptr;
    Label* ChosenJewelNameText = nullptr;

    COMPONENT(JewelerBulkMergePanelView, Carousel, LevelToggles, MergeButton, LoadingScreen, ChosenJewelNameText);
};

/// One jewel: its tile, name, level, effect, whether it is unique, and the button that sets or takes it out.
class JewelInfoPanelView final : public PanelView {
public:
    JewelTileView* SlotView = nullptr;
    Label* RarityText = nullptr;
    Label* NameText = nullptr;
    Label* LevelText = nullptr;
    ReactiveButton* EquipBtn = nullptr;
    Label* DescriptionText = nullptr;

    COMPONENT(JewelInfoPanelView, SlotView, RarityText, NameText, LevelText, EquipBtn, DescriptionText);
};

} // namespace brackwold
