/*
 * Marks the boost as purchased when its item is paid out, and hands the item on unchanged.
 */
#include "game/shop/new_years_boost/new_years_boost_items_processor.h"

#include "game/shop/new_years_boost/i_new_years_boost_persistence.h"

namespace brackwold {

ItemList NewYearsBoostItemsProcessor::ProcessPayout(const ItemData& /*entry*/, const ItemDto& item) {
    _persistence.IsNewYearsBoostPurchased().Set(true);
    return {item};
}

} // namespace brackwold
