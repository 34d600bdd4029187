/*
 * Turns a paid-out no-ads item into a change of the purchase records and passes the item on
 * unchanged.
 */
#include "game/shop/iap/no_ads_items_processor.h"

#include "game/shop/iap/i_iap_persistence.h"

namespace brackwold {

bool NoAdsItemsProcessor::Handles(const Item& item) const {
    return item.Is(CustomItemType::NoAds) || item.Is(CustomItemType::NoAdsTrial);
}

ItemList NoAdsItemsProcessor::ProcessPayout(const ItemData& entry, const ItemDto& item) {
    // Whatever is not NoAds starts the trial, so this relies on Handles admitting those two types
    // alone.
    if (entry.Item.Is(CustomItemType::NoAds))
        _persistence.EnableNoAds();
    else
        _persistence.EnableNoAdsTrial();
    return {item};
}

} // namespace brackwold
