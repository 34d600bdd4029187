#pragma once

#include "base/tween/tween.h"
#include "engine/canvas/image.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/widgets/speech_bubble.h"

#include <vector>

namespace brackwold {

class IIapService;
class INewYearsBoostModel;
class ITransactionProcessor;
class ItemCatalog;
struct AreaConfig;
struct NewYearsBoostConfig;
struct NewYearsBoostRewardData;

/// One step of the boost's track: the chapter to beat, the gems, and a claim once beaten.
class NewYearsBoostRewardView final : public Component {
public:
    /// The current chapter is the last one beaten in the boost's mode.
    void Setup(const std::string& label, int currentChapter, int chapterOffsetStart, int iconIndex, bool claimed,
               const NewYearsBoostRewardData& reward);
    void UpdateRewardClaimedStatus(bool claimed);
    ReactiveButton& Button() const { return *_button; }
    SpeechBubbleView& Tooltip() const { return *_tooltip; }

private:
    void SetProgress(int current, int max);
    void SetGemIconIndex(int index);

    Label* _chapterText = nullptr;
    Label* _amountText = nullptr;
    ReactiveButton* _button = nullptr;
    std::vector<Image*> _gemIcons;
    SpeechBubbleView* _tooltip = nullptr;
    Node* _claimedImage = nullptr;
    bool _targetReached = false;

    COMPONENT(NewYearsBoostRewardView, _chapterText, _amountText, _button, _gemIcons, _tooltip, _claimedImage);
};

class NewYearsBoostPanelView final : public PanelView {
public:
    NewYearsBoostRewardView& AddReward() {
        return _rewards->Instantiate(_rewardView).Require<NewYearsBoostRewardView>();
    }
    void SetPrice(const std::string& price) { _purchaseButton->SetText(price); }
    void SetOfferValue(const std::string& text) { _offerValue->SetText(text); }
    void SetSecondsLeft(const std::string& text) { _secondsLeft->SetText(text); }
    /// The purchase frame, or the bought one; the track's column takes the room that is left.
    void SetIsPurchased(bool bought);
    ReactiveButton& PurchaseButton() const { return *_purchaseButton; }

private:
    TemplateRef _rewardView;
    Node* _rewards = nullptr;
    Label* _offerValue = nullptr;
    Label* _secondsLeft = nullptr;
    ReactiveButton* _purchaseButton = nullptr;
    Node* _purchaseFrame = nullptr;
    Node* _isPurchasedFrame = nullptr;

    COMPONENT(NewYearsBoostPanelView, _rewardView, _rewards, _offerValue, _secondsLeft, _purchaseButton, _purchaseFrame,
              _isPurchasedFrame);
};

/// The boost's panel: its time left, the price or that it is bought, and the track, built once a main-screen scope
/// from the state of that moment. Before the purchase a tap on a reached step points at the price.
class NewYearsBoostPanelPresenter final : public PanelPresenter<NewYearsBoostPanelView> {
public:
    static constexpr float PunchScale = 1.25f;
    static constexpr float PunchSeconds = 0.25f;
    static constexpr float TooltipSeconds = 3;

private:
    void InitializeView() override;
    void AddReward(const NewYearsBoostRewardData& reward, const std::string& label, int highest, int offsetStart,
                   int iconIndex);
    void OnRewardViewButtonClicked(NewYearsBoostRewardView& view, const NewYearsBoostRewardData& reward);

    INewYearsBoostModel& _model = Inject();
    const NewYearsBoostConfig& _config = Inject();
    const AreaConfig& _areas = Inject();
    const ItemCatalog& _catalog = Inject();
    ITransactionProcessor& _transactions = Inject();
    IIapService& _iap = Inject();
    std::vector<NewYearsBoostRewardView*> _views;
    Tween _punch;
};

} // namespace brackwold
