#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class IArenaFeatureModel;
class IArenaPiggyBankModel;
class ItemCatalog;

/// Grants the arena's items that stand for others: the current arena's weapon cards, and the piggy banks, which pay
/// their content in the last featured weapon's cards and empty themselves.
class ArenaItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override;
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    const IArenaFeatureModel& _arena = Inject();
    IArenaPiggyBankModel& _piggyBank = Inject();
    const ItemCatalog& _catalog = Inject();
    Lazy<IItemsProcessor> _items;
};

} // namespace brackwold
