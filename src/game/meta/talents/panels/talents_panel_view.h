#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

/// The heading and the cards of one rarity.
class TalentGroupView final : public Component {
public:
    Label* Title = nullptr;
    Node* Cards = nullptr;

    COMPONENT(TalentGroupView, Title, Cards);
};

/// All talents by rarity, above the button that buys the next level.
class TalentsPanelView final : public PanelView {
public:
    HudResourcesView* Resources = nullptr;
    ScrollView* Scroll = nullptr;

    /// In the order of the rarities.
    std::vector<TalentGroupView*> Groups;
    Label* TalentLevel = nullptr;
    ReactiveButton* BuyButton = nullptr;
    ReactiveButton* ResetButton = nullptr;
    ReactiveButton* StatsButton = nullptr;
    /// The bubbles of the day's talent offer and of the re-roll offer.
    ReactiveButton* TalentOfferBubble = nullptr;
    ReactiveButton* RerollOfferBubble = nullptr;
    Node* UnlockLabel = nullptr;
    Node* Tutorial = nullptr;

    /// Covers the panel while a new level is celebrated.
    ReactiveButton* SkipButton = nullptr;

    COMPONENT(TalentsPanelView, Resources, Scroll, Groups, TalentLevel, BuyButton, ResetButton, StatsButton,
              TalentOfferBubble, RerollOfferBubble, UnlockLabel, Tutorial, SkipButton);
};

} // namespace brackwold
