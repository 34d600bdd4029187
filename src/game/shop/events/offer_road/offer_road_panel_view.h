#pragma once

#include "engine/canvas/image.h"
#include "engine/scene/template_ref.h"
#include "engine/text/label.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/shop/events/offer_road/offer_road_config.h"
#include "game/ui/controls/ad_reactive_button.h"
#include "game/ui/panels/panel_view.h"

#include <vector>

namespace brackwold {

/// One tier: its reward, the one button of its way of payment, and a lock on tiers ahead or a tick on claimed ones.
class OfferRoadItemView final : public Component {
public:
    RewardItemView& RewardItemView() const { return *_rewardItemView; }
    void SetPurchaseType(OfferRoadPurchaseType type);
    void SetPurchasePrice(const std::string& price) { _purchaseButton->SetText(price); }
    /// Throws for a type that has no button.
    ReactiveButton& GetButton(OfferRoadPurchaseType type) const;
    AdReactiveButton& AdButton() const { return *_adButton; }
    /// Collected marks a tier ahead of the level, which shows its lock; the current tier shows neither; a claimed one
    /// hides its buttons and shows its tick.
    void SetCollected(bool collected, bool canCollect);

private:
    brackwold::RewardItemView* _rewardItemView = nullptr;
    ReactiveButton* _giftButton = nullptr;
    ReactiveButton* _purchaseButton = nullptr;
    AdReactiveButton* _adButton = nullptr;
    Node* _buttonGroup = nullptr;
    Image* _collectedImage = nullptr;
    SpriteRef _collectedSprite;
    SpriteRef _uncollectedSprite;

    COMPONENT(OfferRoadItemView, _rewardItemView, _giftButton, _purchaseButton, _adButton, _buttonGroup,
              _collectedImage, _collectedSprite, _uncollectedSprite);
};

/// One line of the road, two tiers wide; a mirrored line runs the other way.
class OfferRoadLineView final : public Component {
public:
    void Flip(bool flip);
    void SetBackground(const SpriteRef& sprite) { _background->SetSprite(sprite); }
    OfferRoadItemView& First() const { return _flip ? *_secondView : *_firstView; }
    OfferRoadItemView& Second() const { return _flip ? *_firstView : *_secondView; }

private:
    OfferRoadItemView* _firstView = nullptr;
    OfferRoadItemView* _secondView = nullptr;
    Image* _background = nullptr;
    Node* _items = nullptr;
    bool _flip = false;

    COMPONENT(OfferRoadLineView, _firstView, _secondView, _background, _items);
};

/// The offer road: a winding road of tiers, two a line, under its header, explainer and countdown.
class OfferRoadPanelView final : public PanelView {
public:
    /// Rebuilds the road for a number of tiers, even and at least 4.
    void Build(int tiers);
    void SetTheme(const OfferRoadVisuals& visuals);
    const std::vector<OfferRoadItemView*>& Items() const { return _offerRoadItemViews; }
    void SetRewardState(int index, bool collected, bool canCollect);
    void SetTimeLeft(double secondsLeft);
    void SetLoca(const std::string& header, const std::string& explainer);
    void SetPrice(int index, const std::string& price);

private:
    OfferRoadLineView& AddLine(bool flip);

    Label* _timerText = nullptr;
    Label* _headerText = nullptr;
    Label* _explainerText = nullptr;
    TemplateRef _lineTemplate;
    Node* _linesRoot = nullptr;
    std::vector<OfferRoadLineView*> _offerRoadLineViews;
    std::vector<OfferRoadItemView*> _offerRoadItemViews;

    COMPONENT(OfferRoadPanelView, _timerText, _headerText, _explainerText, _lineTemplate, _linesRoot);
};

} // namespace brackwold
