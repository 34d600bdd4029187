/*
 * Shows the discount group only while there is text to put in it.
 */
#include "game/meta/gacha/portal/runic_portal_view.h"

namespace brackwold {

void RunicPortalView::SetMultipleDiscount(const std::string& text) {
    _multipleDiscountGroup->SetActive(!text.empty());
    _multipleDiscountText->SetText(text);
}

} // namespace brackwold
