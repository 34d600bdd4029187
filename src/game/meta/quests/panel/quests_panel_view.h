/*
 * Declares the components through which code reaches the widgets of the quests panel, of its quest
 * rows and of its reward tiers. They hold pointers and no logic: QuestRows spawns the rows and
 * gives each to a presenter, while QuestRouter names the panel by its type to close it.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "engine/text/label.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/controls/tab_menu_view.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

/// One quest's row.
class QuestsItemView final : public Component {
public:
    // Rows are pooled, so one may have shown another quest before; this class resets nothing
    // itself.
    Label* DescriptionText = nullptr;
    ProgressBar* ProgressSlider = nullptr;
    Label* ProgressText = nullptr;
    Image* ClaimRewardIcon = nullptr;
    Label* ClaimRewardAmountText = nullptr;
    ReactiveButton* ClaimBtn = nullptr;
    ReactiveButton* GoBtn = nullptr;
    AdReactiveButton* AdButton = nullptr;
    Node* Complete = nullptr;

    // Repeats the fields by name, so a field that is renamed above has to be renamed here too.
    COMPONENT(QuestsItemView, DescriptionText, ProgressSlider, ProgressText, ClaimRewardIcon, ClaimRewardAmountText,
              ClaimBtn, GoBtn, AdButton, Complete);
};

/// One tier on the bar.
class QuestsRewardView final : public Component {
public:
    RewardItemView* Tile = nullptr;
    Label* QuestsNeeded = nullptr;

    COMPONENT(QuestsRewardView, Tile, QuestsNeeded);
};

class QuestsPanelView final : public PanelView {
public:
    HudResourcesView* Resources = nullptr;
    /// In the order of QuestType.
    TabMenuView* Tabs = nullptr;
    Label* CompletedQuestsCount = nullptr;
    ProgressBar* RewardsSlider = nullptr;
    Node* RewardContent = nullptr;
    ScrollView* Scroll = nullptr;
    Node* Content = nullptr;

    COMPONENT(QuestsPanelView, Resources, Tabs, CompletedQuestsCount, RewardsSlider, RewardContent, Scroll, Content);
};

} // namespace brackwold
