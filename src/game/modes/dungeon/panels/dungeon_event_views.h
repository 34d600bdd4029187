/*
 * Holds the views of the event panel: a medal, the welcome overlay and the panel around them. They
 * keep no game state; a caller hands them finished texts, sprites and flags, and subscribes to the
 * buttons they expose. The overlay is a component inside the panel rather than a panel of its own,
 * so it is shown and hidden through its own calls while the panel stays open.
 */
#pragma once

#include "base/tween/tween.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/canvas/scroll_view.h"
#include "engine/scene/component.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/format/number_formatter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"

#include <string>
#include <vector>

namespace brackwold {

/// One medal of the league: its badge and threshold, what it pays, and its claim button.
class EventMedalView final : public Component {
public:
    // The view does not react to the claim itself; whoever takes the button subscribes to it.
    ReactiveButton* ClaimButton() const { return _claimButton; }
    /// A `meta.rewards.group`.
    Node& RewardGroup() const { return *_rewardGroupView; }
    void SetMedalSprite(const SpriteRef& sprite) { _medalImage->SetSprite(sprite); }
    // Takes text, not a number, so the caller decides how a threshold is formatted.
    void SetMedalCost(const std::string& text) { _medalText->SetText(text); }
    /// A collected medal shows in colour with its mark; one still to win is grey.
    void SetIsCollected(bool collected) {
        // Both widgets follow the one flag, so the mark and the grey tint cannot disagree.
        _collectedImage->SetActive(collected);
        _medalImage->SetGrey(!collected);
    }

private:
    // These pointers start as null and the methods above use them unchecked, so they must be bound
    // before the first call.
    Image* _medalImage = nullptr;
    Label* _medalText = nullptr;
    ReactiveButton* _claimButton = nullptr;
    Node* _rewardGroupView = nullptr;
    Image* _collectedImage = nullptr;

public:
    COMPONENT(EventMedalView, _medalImage, _medalText, _claimButton, _rewardGroupView, _collectedImage);
};

/// The overlay that greets a new event: the league's shield turns from the league before to the new one.
class TimeLimitedEventWelcomeScreenView final : public Component {
public:
    ReactiveButton* Button() const { return _button; }
    // Switches the overlay on or off and nothing more; alphas, scales and texts are reset by
    // CreateShowTween.
    void SetVisible(bool visible) { SetActive(visible); }
    // Resets the overlay to its start state at once, before any step has played, and returns the
    // sequence. Equal leagues skip the turn and leave the subtitle invisible.
    Tween CreateShowTween(int previousLeague, int newLeague, const std::string& previousName,
                          const std::string& newName);
    void Show(int previousLeague, int newLeague, const std::string& previousName, const std::string& newName) {
        // The start state is set before the overlay is activated, so the end of an earlier
        // greeting does not flash up.
        CreateShowTween(previousLeague, newLeague, previousName, newName);
        SetVisible(true);
    }

private:
    ReactiveButton* _button = nullptr;
    // Fades in first and alone; the shield and name follow once it is done.
    Widget* _canvasGroup = nullptr;
    Image* _iconImage = nullptr;
    // The number on the shield: the previous league until the shield is edge-on, then the new one.
    Label* _iconText = nullptr;
    Label* _leagueName = nullptr;
    Label* _subtitle = nullptr;
    Image* _raysTransform = nullptr;
    Label* _description = nullptr;

public:
    COMPONENT(TimeLimitedEventWelcomeScreenView, _button, _canvasGroup, _iconImage, _iconText, _leagueName, _subtitle,
              _raysTransform, _description);
};

// The panel's widgets are public so that its presenter can wire them directly; the small setters
// cover texts and flags that are pushed in from outside.
class DungeonEventPanelView final : public PanelView {
public:
    HudResourcesView* HudResources = nullptr;
    ReactiveButton* PlayButton = nullptr;
    ReactiveButton* DemoteButton = nullptr;
    std::vector<EventMedalView*> EventMedalViews;
    ProgressBar* EventProgressSlider = nullptr;
    Label* XpText = nullptr;
    Label* LeagueText = nullptr;
    /// The league's name beside its number.
    Label* LeagueName = nullptr;
    Label* TxtTimeLeft = nullptr;
    ReactiveButton* LeaderboardButton = nullptr;
    ReactiveButton* LeagueInfoButton = nullptr;
    ScrollView* ScrollRect = nullptr;
    Widget* ParticlesTarget = nullptr;
    // Needs both league numbers and names on each Show, since it remembers nothing of the league
    // shown before.
    TimeLimitedEventWelcomeScreenView* WelcomeView = nullptr;
    ReactiveButton* DungeonBubbleLeft = nullptr;
    ReactiveButton* DungeonBubbleRight = nullptr;
    ReactiveButton* HeroesQuickSwapButton = nullptr;
    Widget* NotificationGroup = nullptr;

    // Number and name change together. The number goes through the same formatter as the one on
    // the welcome shield, so a league reads alike in both places.
    void SetLeague(int league, const std::string& name) {
        LeagueText->SetText(Formatter::Amount(league));
        LeagueName->SetText(name);
    }
    void SetXpAmount(const std::string& text) { XpText->SetText(text); }
    // The caller formats the time and must call again as it runs down; the view has no clock.
    void SetTimeLeft(const std::string& text) { TxtTimeLeft->SetText(text); }
    void SetNotificationActive(bool active) { NotificationGroup->SetActive(active); }

    COMPONENT(DungeonEventPanelView, HudResources, PlayButton, DemoteButton, EventMedalViews, EventProgressSlider,
              XpText, LeagueText, LeagueName, TxtTimeLeft, LeaderboardButton, LeagueInfoButton, ScrollRect,
              ParticlesTarget, WelcomeView, DungeonBubbleLeft, DungeonBubbleRight, HeroesQuickSwapButton,
              NotificationGroup);
};

} // namespace brackwold
