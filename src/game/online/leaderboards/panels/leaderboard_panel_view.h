/*
 * Holds the widgets of the board panel and of a single row, with the few setters that change them.
 * The presenter fills a row through its labels and setters, and on a tap reads back Key and
 * IsOwner to decide whose profile to open.
 */
#pragma once

#include "engine/canvas/image.h"
#include "engine/text/label.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/lists/scroll_content_view.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

namespace brackwold {

/// One row of a board: place (a medal for the first three), portrait, name and score. A tap opens that profile.
class LeaderboardEntryView final : public Component {
public:
    // Place 0 means unplaced and shows "-" without a medal. Place 2 shows SecondSprite and its
    // number as well.
    void SetPosition(int position);
    void SetIsOwner(bool isOwner);
    /// A chapter's board marks its rows with the chapter sign, an event's with the event's.
    void SetLeaderboardType(LeaderboardType type);

    // The pointers start null and the setters use them unchecked, so they must be filled before
    // the first setter call.
    ReactiveButton* Button = nullptr;
    Label* PositionText = nullptr;
    Label* PointsText = nullptr;
    Label* NameText = nullptr;
    Image* PositionIcon = nullptr;
    Image* CharacterIcon = nullptr;
    Image* Background = nullptr;
    Image* IconType = nullptr;
    SpriteRef FirstSprite, SecondSprite, ThirdSprite, ChapterEvents, TimeLimitedEvents, GeneralSprite, PlayerSprite;
    // Rewritten at each fill, since a tap opens whoever the row shows at that time.
    std::string Key;
    // When set, a tap uses the id signed in at that moment instead of Key.
    bool IsOwner = false;

    COMPONENT(LeaderboardEntryView, Button, PositionText, PointsText, NameText, PositionIcon, CharacterIcon, Background,
              IconType, FirstSprite, SecondSprite, ThirdSprite, ChapterEvents, TimeLimitedEvents, GeneralSprite,
              PlayerSprite);
};

class LeaderBoardsPanelView final : public PanelView {
public:
    ScrollContentView* Content = nullptr;
    HudResourcesView* HudResources = nullptr;
    Node* LoadingGroup = nullptr;
    Node* ContentGroup = nullptr;
    LeaderboardEntryView* OwnRow = nullptr;
    Label* Title = nullptr;
    Image* IconHard = nullptr;
    Label* ResetInText = nullptr;
    ReactiveButton* PrevButton = nullptr;
    ReactiveButton* NextButton = nullptr;

    // Exactly one of the two groups is active, so old rows stay hidden while a board loads.
    void SetIsLoading(bool loading) {
        LoadingGroup->SetActive(loading);
        ContentGroup->SetActive(!loading);
    }

    COMPONENT(LeaderBoardsPanelView, Content, HudResources, LoadingGroup, ContentGroup, OwnRow, Title, IconHard,
              ResetInText, PrevButton, NextButton);
};

} // namespace brackwold
