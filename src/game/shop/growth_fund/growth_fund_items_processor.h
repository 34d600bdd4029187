#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class IGrowthFundPersistence;

/// The fund's catalogue offer pays the growth-fund item, whose grant is the purchase.
class GrowthFundItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.Is(CustomItemType::GrowthFund); }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IGrowthFundPersistence& _persistence = Inject();
};

} // namespace brackwold
