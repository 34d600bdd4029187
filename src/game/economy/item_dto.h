#pragma once

#include "base/json/raw_json.h"
#include "base/records/record.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace brackwold {

/// An ItemDto as files hold it. Its id may be a number or a key.
struct StoredItem {
    RawJson Id;
    std::int64_t Amount = 1;
    int Level = 0;

    RECORD(StoredItem, Id, Amount, Level);
};

/// An amount of one item of the catalogue. Every price, reward and grant is a list of these.
///
/// It is stored as Id, Amount and Level. Tuning gives the item's key (see ItemCatalog::FindByKey) in place of its id,
/// usually as a row: `["Coins", 100]`, `["WeaponCards/Crossbow", 5]`, `["Heroes/Monk", 1, 10]`.
struct ItemDto {
    int Id = 0;
    std::int64_t Amount = 0;
    int Level = 0;
    /// The pack that the item came out of. It is not stored.
    std::optional<int> PackItemId = std::nullopt;

    bool IsFromPack() const { return PackItemId.has_value(); }
    bool operator==(const ItemDto&) const = default;

    ItemDto operator+(std::int64_t amount) const { return {Id, Amount + amount, Level}; }
    ItemDto operator*(int factor) const { return {Id, Amount * factor, Level}; }
    /// Halves round to even.
    ItemDto operator*(double factor) const;

    StoredItem ToStored() const;
    static ItemDto FromStored(const StoredItem& stored);
};

/// It may hold an id several times.
using ItemList = std::vector<ItemDto>;

/// One entry for each id, at the place of its first, with the total amount.
ItemList SumById(const ItemList& items);
/// The same for those ids that stack. The other entries stay as they are.
ItemList MergeDuplicates(const ItemList& items, const std::function<bool(int id)>& stacks);

} // namespace brackwold
