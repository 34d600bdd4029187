#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"
#include "game/ui/widgets/offer_bubble_view.h"

#include <vector>

namespace brackwold {

NAMED_ENUM(BossEventPanelState, NoEvents = 0, Loading = 1, Default = 2);

/// One of the first places of the group, as a bubble over the boss.
class BossEventPlayerBubbleView final : public Component {
public:
    ReactiveButton* Button = nullptr;
    Label* Rank = nullptr;
    Label* Name = nullptr;
    Label* Score = nullptr;
    Image* Avatar = nullptr;
    Node* Loading = nullptr;

    COMPONENT(BossEventPlayerBubbleView, Button, Rank, Name, Score, Avatar, Loading);
};

/// The boss event's screen: the boss, its faction and modifiers, the time, the player's best and place, the first
/// places of the group and the way into a run.
class BossEventPanelView final : public PanelView {
public:
    HudResourcesView* HudResources = nullptr;
    Label* BossName = nullptr;
    Label* TimeText = nullptr;
    ReactiveButton* LeaderboardButton = nullptr;
    ReactiveButton* PlayButton = nullptr;
    ReactiveButton* SelectHeroButton = nullptr;
    Image* BossPreview = nullptr;
    Image* FactionIcon = nullptr;
    Label* Faction = nullptr;
    Label* Curses = nullptr;
    Label* Blessings = nullptr;
    Label* BestScore = nullptr;
    Label* Rank = nullptr;
    Label* NextEventTime = nullptr;
    ReactiveButton* LeagueBubble = nullptr;
    Label* LeagueText = nullptr;
    ReactiveButton* RulesBubble = nullptr;
    /// The boss-brawl offer on sale, with its news badge.
    BubbleView* OfferBubble = nullptr;
    std::vector<BossEventPlayerBubbleView*> PlayerBubbles;
    Node* NoEventGroup = nullptr;
    Node* ContentGroup = nullptr;
    Node* LoadingCircle = nullptr;
    Node* NotificationGroup = nullptr;

    COMPONENT(BossEventPanelView, HudResources, BossName, TimeText, LeaderboardButton, PlayButton, SelectHeroButton,
              BossPreview, FactionIcon, Faction, Curses, Blessings, BestScore, Rank, NextEventTime, LeagueBubble,
              LeagueText, RulesBubble, OfferBubble, PlayerBubbles, NoEventGroup, ContentGroup, LoadingCircle,
              NotificationGroup);

    void SetState(BossEventPanelState state) {
        NoEventGroup->SetActive(state == BossEventPanelState::NoEvents);
        ContentGroup->SetActive(state == BossEventPanelState::Default);
        LoadingCircle->SetActive(state == BossEventPanelState::Loading);
    }
    void SetCanPlay(bool canPlay) {
        PlayButton->SetActive(canPlay);
        SelectHeroButton->SetActive(canPlay);
    }
};

} // namespace brackwold
