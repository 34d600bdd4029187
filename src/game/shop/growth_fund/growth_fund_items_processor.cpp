/*
 * Makes the payout of the growth-fund item the purchase itself: it sets the stored purchased flag
 * and passes the item on unchanged.
 */
#include "game/shop/growth_fund/growth_fund_items_processor.h"

#include "game/shop/growth_fund/i_growth_fund_persistence.h"

namespace brackwold {

ItemList GrowthFundItemsProcessor::ProcessPayout(const ItemData& /*entry*/, const ItemDto& item) {
    _persistence.IsGrowthFundPurchased().Set(true);
    return {item};
}

} // namespace brackwold
