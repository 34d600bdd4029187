/*
 * Writes the value badge and the frame tint of an offer card, hiding the badge for values of 1 or
 * less.
 */
#include "game/shop/panel/tiles/shop_offer_card_view.h"

#include "game/ui/format/formatter.h"

namespace brackwold {

void ShopOfferCardView::OfferValue(int value) {
    _valueGroup->SetActive(value > 1);
    _valueText->SetText(Formatter::OfferValue(value));
}

void ShopOfferCardView::FrameColor(Color color) {
    _frame->SetColor(color);
    if (_frameOverlay)
        _frameOverlay->SetColor(color.WithAlpha(0.72f));
}

} // namespace brackwold
