/*
 * Gives the portal's presenter access to the parts of its scene and holds no rules of its own.
 * Controls that the presenter subscribes to or fills are handed out as references, while plain
 * texts and markers are set through small methods.
 */
#pragma once

#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

// Forward declarations are enough, as the accessors only turn pointers into references.
class BubbleView;
class HudResourcesView;

/// The runic portal: a pull or a batch of pulls for runestones, or for gems while those fall short.
class RunicPortalView final : public PanelView {
public:
    ReactiveButton& OpenOneButton() const { return *_openOneButton; }
    ReactiveButton& OpenMultipleButton() const { return *_oneMultipleButton; }
    HudResourcesView& Resources() const { return *_hudResourcesView; }
    void SetMultipleDiscount(const std::string& text);
    void ShowOpenTutorialHint(bool visible) { _openTutorialHint->SetActive(visible); }
    /// The portal's own offers.
    BubbleView& RightBubbleView() const { return *_rightBubbleView; }
    /// The rotating hero-shard offers.
    BubbleView& LeftBubbleView() const { return *_leftBubbleView; }
    void CollectXToOpenText(const std::string& text) { _collectXToOpenText->SetText(text); }
    // Switches the whole line on or off and leaves its text as last set.
    void CollectXToOpenTextActive(bool active) { _collectXToOpen->SetActive(active); }

private:
    // Null until the component is bound; the accessors dereference these directly, so nothing may
    // use the view before that.
    ReactiveButton* _openOneButton = nullptr;
    ReactiveButton* _oneMultipleButton = nullptr;
    Node* _multipleDiscountGroup = nullptr;
    Label* _multipleDiscountText = nullptr;
    HudResourcesView* _hudResourcesView = nullptr;
    Node* _openTutorialHint = nullptr;
    BubbleView* _rightBubbleView = nullptr;
    BubbleView* _leftBubbleView = nullptr;
    Label* _collectXToOpenText = nullptr;
    Node* _collectXToOpen = nullptr;

    // Names all ten pointers above.
    COMPONENT(RunicPortalView, _openOneButton, _oneMultipleButton, _multipleDiscountGroup, _multipleDiscountText,
              _hudResourcesView, _openTutorialHint, _rightBubbleView, _leftBubbleView, _collectXToOpenText,
              _collectXToOpen);
};

} // namespace brackwold
