#pragma once

#include "base/inject/inject.h"
#include "game/economy/i_processor.h"

namespace brackwold {

class IEquipmentModel;
class IJewelsModel;
class IRandom;
class ItemCatalog;
struct EquipmentConfig;

/// Grants pieces of equipment: each one of the amount is an item of its own.
class EquipmentItemsProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override { return item.ItemType == ItemType::Equipment; }
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IEquipmentModel& _equipment = Inject();
};

/// Grants equipment of a rarity, and for some of a slot, drawn at random: one item of its own for each of the amount.
/// A piece that the player owns at `Mythic` is not drawn again while others are left; a slot that would have
/// nothing left draws from all of its pieces.
class RandomEquipmentProcessor final : public IProcessor {
public:
    bool Handles(const Item& item) const override;
    ItemList ProcessPayout(const ItemData& entry, const ItemDto& item) override;

private:
    IEquipmentModel& _equipment = Inject();
    const EquipmentConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    IRandom& _random = Inject();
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
