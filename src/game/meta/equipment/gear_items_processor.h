#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class IEquipmentModel;
class IJewelsModel;

/// Grants pieces of equipment: each one of the amount is an item of its own.
class EquipmentItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.ItemType == ItemType::Equipment; }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IEquipmentModel& _equipment = Inject();
};

/// Grants jewels at the level that the item carries, and at level 1 when it carries none.
class JewelItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.ItemType == ItemType::Jewels; }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IJewelsModel& _jewels = Inject();
};

} // namespace brackwold
