#pragma once

#include "base/reactive/reactive_collection.h"
#include "game/economy/transaction_data.h"
#include "game/meta/equipment/i_equipment_model.h"

#include <memory>
#include <utility>
#include <vector>

namespace brackwold {

/// The rarity and equipment id of the first item chosen on a blacksmith tab. An id of -1 means nothing is chosen;
/// the rarity then means nothing.
struct EquipmentSelectionKey {
    EquipmentRarity Rarity = EquipmentRarity::Great;
    int EquipmentId = -1;
    bool operator==(const EquipmentSelectionKey&) const = default;
};

inline constexpr EquipmentSelectionKey NotSelected{};

/// Whether a tile of the blacksmith's grid can be chosen and whether it shows at all.
struct EquipmentSelectability {
    bool IsSelectable = false;
    bool IsVisible = false;
};

using EquipmentItemPtr = std::shared_ptr<IEquipmentItemModel>;

/// The items chosen on one tab of the blacksmith. A choice that breaks the tab's rules throws; the grid only offers
/// the tiles that may be chosen.
class IEquipmentSelectionModel {
public:
    virtual ~IEquipmentSelectionModel() = default;

    /// In the order of choosing.
    virtual const ReactiveCollection<EquipmentItemPtr>& SelectedItems() const = 0;
    virtual void AddItem(const EquipmentItemPtr& item) = 0;
    virtual void RemoveItem(const EquipmentItemPtr& item) = 0;
    virtual void RemoveAll() = 0;
    virtual int MaxSelection() const = 0;
    /// The inventory in the order that the tab shows it; items that the tab never shows may be left out.
    virtual std::vector<std::pair<std::string, EquipmentItemPtr>> OrderedInventory() const = 0;
    /// `selectionFilter` says whether the tile matches the first chosen item, `visibilityFilter` whether the grid's
    /// filter admits it.
    virtual EquipmentSelectability IsSelectableAndVisible(bool selectionFilter, bool visibilityFilter,
                                                          const IEquipmentItemModel& item) const = 0;
};

/// Three copies of one item at one rarity become one copy of the next rarity.
class IEquipmentFuseModel {
public:
    static constexpr int FuseAmount = 3;

    virtual ~IEquipmentFuseModel() = default;

    /// Fuses the three chosen items, and returns the transaction that announced it.
    virtual TransactionData Fuse() = 0;
    /// Some item has two more copies at its rarity, below `Mythic`.
    virtual const ReactiveProperty<bool>& CanFuseAnyEquipment() const = 0;
    /// Fuses every whole triple that the inventory holds now, and returns one entry for each new item.
    virtual ItemList AutoMerge() = 0;
};

/// Two items of one slot and rarity, and a price in gems, become another item of that slot and rarity.
class IEquipmentExchangeModel {
public:
    virtual ~IEquipmentExchangeModel() = default;

    /// Takes the price first; an unpaid price changes nothing. Returns what the player received.
    virtual ItemList Exchange() = 0;
    virtual const ReactiveProperty<bool>& HaveEnoughGemsToExchange() const = 0;
    virtual const ReactiveProperty<ItemDto>& ExchangeCost() const = 0;
};

} // namespace brackwold
