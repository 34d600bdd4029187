#pragma once

#include "base/tween/tween.h"
#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/ui/controls/reactive_button.h"
#include "game/ui/panels/panel_presenter.h"
#include "game/ui/panels/panel_view.h"
#include "game/ui/widgets/speech_bubble.h"

#include <vector>

namespace brackwold {

class IAudioService;
class IGrowthFundModel;
class IIapService;
class ITransactionProcessor;
class ItemCatalog;
struct GrowthFundConfig;
struct GrowthFundRewardData;

/// One step of the fund's track: the chapter to reach, how far the player is, the amount, and a claim once reached.
class GrowthFundRewardView final : public Component {
public:
    void Setup(int highestChapter, int position, bool claimed, const GrowthFundRewardData& reward);
    void UpdateRewardClaimedStatus(bool claimed);
    ReactiveButton& Button() const { return *_button; }
    SpeechBubbleView& Tooltip() const { return *_tooltip; }

private:
    void SetProgress(int current, int max);
    void SetGemIconIndex(int index);

    Label* _chapterText = nullptr;
    Label* _progressText = nullptr;
    Label* _amountText = nullptr;
    ReactiveButton* _button = nullptr;
    ProgressBar* _progressBar = nullptr;
    std::vector<Image*> _gemIcons;
    SpeechBubbleView* _tooltip = nullptr;
    Node* _claimedImage = nullptr;
    bool _targetReached = false;

    COMPONENT(GrowthFundRewardView, _chapterText, _progressText, _amountText, _button, _progressBar, _gemIcons,
              _tooltip, _claimedImage);
};

class GrowthFundPanelView final : public PanelView {
public:
    GrowthFundRewardView& AddReward() { return _rewards->Instantiate(_rewardView).Require<GrowthFundRewardView>(); }
    void SetPrice(const std::string& price) { _purchaseButton->SetText(price); }
    void SetDescription(const std::string& text) { _description->SetText(text); }
    void SetOfferValue(const std::string& text) { _offerValue->SetText(text); }
    void SetIsPurchased(bool bought);
    ReactiveButton& PurchaseButton() const { return *_purchaseButton; }

private:
    TemplateRef _rewardView;
    Node* _rewards = nullptr;
    Label* _description = nullptr;
    Label* _offerValue = nullptr;
    ReactiveButton* _purchaseButton = nullptr;
    Node* _purchaseFrame = nullptr;
    Node* _isPurchasedFrame = nullptr;

    COMPONENT(GrowthFundPanelView, _rewardView, _rewards, _description, _offerValue, _purchaseButton, _purchaseFrame,
              _isPurchasedFrame);
};

/// The fund's panel: the track, with a claim on each reached step once bought; before that a tap on a reached step
/// points at the purchase and says what it would pay.
class GrowthFundPanelPresenter final : public PanelPresenter<GrowthFundPanelView> {
public:
    static constexpr float PunchScale = 1.25f;
    static constexpr float PunchSeconds = 0.25f;
    static constexpr float TooltipSeconds = 3;

private:
    void InitializeView() override;
    void OnRewardViewButtonClicked(GrowthFundRewardView& view, const GrowthFundRewardData& reward);

    IGrowthFundModel& _model = Inject();
    const GrowthFundConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    ITransactionProcessor& _transactions = Inject();
    IIapService& _iap = Inject();
    std::vector<GrowthFundRewardView*> _views;
    /// Points at the purchase when a step is tapped before it.
    Tween _punch;
};

} // namespace brackwold
