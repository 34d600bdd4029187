#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class INewYearsBoostPersistence;

/// The boost's catalogue offer pays the boost's item, whose grant is the purchase.
class NewYearsBoostItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.Is(CustomItemType::NewYearsBoost); }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    INewYearsBoostPersistence& _persistence = Inject();
};

} // namespace brackwold
