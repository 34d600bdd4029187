/*
 * Lays the road out as lines of two tier items each. Beside the scene it keeps two flat lists: the
 * lines, for their backgrounds, and the items, which callers address by tier index. Build has to
 * run before SetTheme, SetPrice and SetRewardState, since it empties both lists and fills them
 * anew.
 */
#include "game/shop/events/offer_road/offer_road_panel_view.h"

#include "game/localisation/script_localization.h"
#include "game/ui/format/formatter.h"

#include <stdexcept>

namespace brackwold {

// One of the three buttons is active at a time, and it is the one that GetButton returns for the
// same type, so handlers bound through that method sit on the visible button. Anything but a gift
// is drawn as premium.
void OfferRoadItemView::SetPurchaseType(OfferRoadPurchaseType type) {
    _rewardItemView->SetPremium(type != OfferRoadPurchaseType::Gift);
    _giftButton->SetActive(type == OfferRoadPurchaseType::Gift);
    _purchaseButton->SetActive(type == OfferRoadPurchaseType::Iap);
    _adButton->SetActive(type == OfferRoadPurchaseType::Ad);
    _giftButton->SetText(Translate("gift"));
}

ReactiveButton& OfferRoadItemView::GetButton(OfferRoadPurchaseType type) const {
    switch (type) {
    case OfferRoadPurchaseType::Gift: return *_giftButton;
    case OfferRoadPurchaseType::Iap: return *_purchaseButton;
    case OfferRoadPurchaseType::Ad: return *_adButton;
    }
    throw std::out_of_range("purchaseType");
}

void OfferRoadItemView::SetCollected(bool collected, bool canCollect) {
    _buttonGroup->SetActive(collected || canCollect);
    _collectedImage->SetActive(collected || !canCollect);
    _collectedImage->SetSprite(collected ? _collectedSprite : _uncollectedSprite);
}

void OfferRoadLineView::Flip(bool flip) {
    _flip = flip;
    _background->SetFlipX(flip);
    // The row runs the other way: the first tier of the line sits on the right.
    _firstView->GetNode().SetSiblingIndex(flip ? 1 : 0);
}

// The first item is stored before the second whether or not the line is flipped, so a position in
// the item list stays equal to the tier index; flipping changes only the places on screen.
OfferRoadLineView& OfferRoadPanelView::AddLine(bool flip) {
    auto& line = _linesRoot->Instantiate(_lineTemplate).Require<OfferRoadLineView>();
    line.Flip(flip);
    _offerRoadLineViews.push_back(&line);
    for (OfferRoadItemView* item : {&line.First(), &line.Second()}) {
        // Named by their place on the road, for whoever reads the screen.
        item->GetNode().SetName("tier" + std::to_string(_offerRoadItemViews.size()));
        _offerRoadItemViews.push_back(item);
    }
    return line;
}

void OfferRoadPanelView::Build(int tiers) {
    // Both lists hold plain pointers into these nodes, so they are emptied together with them.
    _linesRoot->DestroyChildren();
    _offerRoadLineViews.clear();
    _offerRoadItemViews.clear();
    if (tiers < 4)
        return;
    // The first and last lines take two tiers each, and the loop adds a line for each further
    // pair: eight tiers give two middle lines, four lines in all.
    AddLine(false);
    for (int index = 0; index < (tiers - 4) / 2; ++index)
        AddLine(index % 2 == 1);
    AddLine(tiers % 2 == 0);
}

void OfferRoadPanelView::SetTheme(const OfferRoadVisuals& visuals) {
    // Each line gets the middle piece, then the two ends are overwritten. Build leaves either no
    // line or at least two, so front and back are never the same line.
    for (OfferRoadLineView* line : _offerRoadLineViews)
        line->SetBackground(visuals.Middle);
    if (!_offerRoadLineViews.empty()) {
        _offerRoadLineViews.front()->SetBackground(visuals.Top);
        _offerRoadLineViews.back()->SetBackground(visuals.Bottom);
    }
}

void OfferRoadPanelView::SetRewardState(int index, bool collected, bool canCollect) {
    _offerRoadItemViews[static_cast<std::size_t>(index)]->SetCollected(collected, canCollect);
}

void OfferRoadPanelView::SetTimeLeft(double secondsLeft) {
    _timerText->SetText(Formatter::OfferExpiresIn(secondsLeft));
}

void OfferRoadPanelView::SetLoca(const std::string& header, const std::string& explainer) {
    _headerText->SetText(header);
    _explainerText->SetText(explainer);
}

// The index must be one that Build made an item for; the presenter's loop, which ends at the item
// count, keeps to that.
void OfferRoadPanelView::SetPrice(int index, const std::string& price) {
    _offerRoadItemViews[static_cast<std::size_t>(index)]->SetPurchasePrice(price);
}

} // namespace brackwold
