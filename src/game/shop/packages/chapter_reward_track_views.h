#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/widgets/speech_bubble.h"

#include <vector>

namespace brackwold {

/// A step of a chapter track: what it names, the amount with its icon, the claim, and the mark once claimed. The
/// offer's step says how it shows the player's progress and the claim.
class ChapterRewardStepView : public Component {
public:
    ReactiveButton& Button() const { return *_button; }

protected:
    void SetLabel(const std::string& text) { _chapterText->SetText(text); }
    void SetAmount(int amount);
    void SetGemIconIndex(int index);
    /// How far the player is towards the target chapter, from 0 to 1; at 1 the step is reached.
    float SetReach(int current, int target);

    ReactiveButton* _button = nullptr;
    Node* _claimedImage = nullptr;
    bool _targetReached = false;

private:
    Label* _chapterText = nullptr;
    Label* _amountText = nullptr;
    std::vector<Image*> _gemIcons;

    COMPONENT(ChapterRewardStepView, _chapterText, _amountText, _button, _gemIcons, _claimedImage);
};

/// The panel of a chapter track's offer: the steps, the value of the offer, and the purchase frame until it is bought.
/// The purchase button's tooltip says what a step's claim waits for: it stands outside the list, which would cut off
/// a bubble over its first step.
class ChapterRewardTrackPanelView : public PanelView {
public:
    void SetPrice(const std::string& price) { _purchaseButton->SetText(price); }
    void SetOfferValue(const std::string& text) { _offerValue->SetText(text); }
    /// The purchase frame, or the bought one.
    void SetIsPurchased(bool bought);
    ReactiveButton& PurchaseButton() const { return *_purchaseButton; }
    SpeechBubbleView& PurchaseTooltip() const { return *_purchaseTooltip; }

protected:
    template <class Step>
    Step& AddStep() {
        return _rewards->Instantiate(_rewardView).Require<Step>();
    }

private:
    TemplateRef _rewardView;
    Node* _rewards = nullptr;
    Label* _offerValue = nullptr;
    ReactiveButton* _purchaseButton = nullptr;
    SpeechBubbleView* _purchaseTooltip = nullptr;
    Node* _purchaseFrame = nullptr;
    Node* _isPurchasedFrame = nullptr;

    COMPONENT(ChapterRewardTrackPanelView, _rewardView, _rewards, _offerValue, _purchaseButton, _purchaseTooltip,
              _purchaseFrame, _isPurchasedFrame);
};

} // namespace brackwold
