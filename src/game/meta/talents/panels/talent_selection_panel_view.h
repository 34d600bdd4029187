/*
 * Holds the widgets of the talent choice and no logic of its own. Whoever drives it spins the
 * reels, whose result cards are buttons and can therefore take the player's pick.
 */
#pragma once

#include "engine/text/label.h"
#include "game/meta/talents/panels/talent_reel_view.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/resources/hud_resources_view.h"
#include "game/ui/widgets/speech_bubble.h"

namespace brackwold {

/// The slot machine of one purchase. Only a pick closes it.
class TalentSelectionPanelView final : public PanelView {
public:
    HudResourcesView* Resources = nullptr;
    Label* HeaderText = nullptr;
    // One reel per column; each brings its own cards, and its Result is the card to offer.
    std::vector<TalentReelView*> Reels;
    ReactiveButton* ReshuffleButton = nullptr;
    Label* RemainingShuffles = nullptr;
    ReactiveButton* ChanceBadge = nullptr;
    SpeechBubbleView* ChancesBubble = nullptr;
    Node* Tutorial = nullptr;
    Label* TutorialText = nullptr;

    // Names each field declared above; a new widget field belongs here too.
    COMPONENT(TalentSelectionPanelView, Resources, HeaderText, Reels, ReshuffleButton, RemainingShuffles, ChanceBadge,
              ChancesBubble, Tutorial, TutorialText);
};

} // namespace brackwold
