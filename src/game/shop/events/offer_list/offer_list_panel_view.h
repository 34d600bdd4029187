#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/progress_bar.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

/// A row of the list: what one purchase pays, its value, the stock left and the price; the ad offer's row too.
class OfferListOfferView final : public Component {
public:
    ReactiveButton& PurchaseButton() const { return *_purchaseButton; }
    const std::vector<RewardItemView*>& Payouts() const { return _payouts; }
    void SetValue(const std::string& text) { _value->SetText(text); }
    void SetStock(const std::string& text) { _stock->SetText(text); }
    void SetStockColor(Color color) { _stock->SetColor(color); }
    void SetBackgroundColor(Color color) { _background->SetColor(color); }

private:
    ReactiveButton* _purchaseButton = nullptr;
    std::vector<RewardItemView*> _payouts;
    Label* _value = nullptr;
    Label* _stock = nullptr;
    Image* _background = nullptr;

    COMPONENT(OfferListOfferView, _purchaseButton, _payouts, _value, _stock, _background);
};

/// A purchase bonus on the track: its reward, the count that it needs (a tick once claimed), and its claim.
class OfferListBonusView final : public Component {
public:
    RewardItemView& Reward() const { return *_reward; }
    ReactiveButton& ClaimButton() const { return *_claimButton; }
    void SetRequired(const std::string& text) { _required->SetText(text); }
    void SetRequiredColor(Color color) { _required->SetColor(color); }
    void SetCollected(bool collected) { _reward->SetBlackAndWhite(collected); }
    void SetClaimable(bool claimable) {
        _claimButton->SetInteractable(claimable);
        _claimGlow->SetActive(claimable);
    }

private:
    RewardItemView* _reward = nullptr;
    ReactiveButton* _claimButton = nullptr;
    Label* _required = nullptr;
    Node* _claimGlow = nullptr;

    COMPONENT(OfferListBonusView, _reward, _claimButton, _required, _claimGlow);
};

/// The offer list: the free ad offer on top, a row for each offer of the event, its picture and time left, and the
/// track of purchase bonuses with the count of purchases.
class OfferListPanelView final : public PanelView {
public:
    OfferListOfferView& AddOfferRow() {
        return _contentRoot->Instantiate(_offerListOfferView).Require<OfferListOfferView>();
    }
    OfferListOfferView& AdOffer() const { return *_adOffer; }
    AdReactiveButton& AdButton() const { return *_adButton; }
    const std::vector<OfferListBonusView*>& BonusEntries() const { return _bonusEntries; }
    void SetIllustration(const SpriteRef& sprite) { _illustration->SetSprite(sprite); }
    void SetTimeLeft(const std::string& text) { _timer->SetText(text); }
    void SetBackgroundColor(Color color) {
        for (Image* image : _backgroundColorImages)
            image->SetColor(color);
    }
    void SetCurrentPurchases(const std::string& text) { _currentPurchases->SetText(text); }
    void SetCurrentBonusProgress(float progress) { _bonusSlider->SetFraction(progress); }
    void SetTextColor(Color color) {
        for (OfferListBonusView* bonus : _bonusEntries)
            bonus->SetRequiredColor(color);
        _purchasesText->SetColor(color);
    }

private:
    TemplateRef _offerListOfferView;
    Node* _contentRoot = nullptr;
    Image* _illustration = nullptr;
    Label* _timer = nullptr;
    std::vector<Image*> _backgroundColorImages;
    OfferListOfferView* _adOffer = nullptr;
    AdReactiveButton* _adButton = nullptr;
    Label* _currentPurchases = nullptr;
    Label* _purchasesText = nullptr;
    std::vector<OfferListBonusView*> _bonusEntries;
    ProgressBar* _bonusSlider = nullptr;

    COMPONENT(OfferListPanelView, _offerListOfferView, _contentRoot, _illustration, _timer, _backgroundColorImages,
              _adOffer, _adButton, _currentPurchases, _purchasesText, _bonusEntries, _bonusSlider);
};

} // namespace brackwold
