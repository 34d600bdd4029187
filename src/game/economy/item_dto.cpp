/*
 * Reads and writes stored items and merges lists of them. How an id is read depends on the moment:
 * while assets load, it is resolved through the catalogue, and otherwise it is taken as a plain
 * number without a lookup.
 */
#include "game/economy/item_dto.h"

#include "base/collections/sequences.h"
#include "base/json/json.h"
#include "base/math/scalar.h"
#include "base/records/serialization.h"
#include "engine/assets/assets.h"
#include "game/economy/items/item_catalog_loader.h"

#include <stdexcept>

namespace brackwold {
namespace {

int ReadItemId(const Json& id) {
    Assets* content = Assets::BeingLoaded();
    if (!content)
        return FromJson<int>(id);

    const ItemCatalog& catalog = LoadItemCatalog(*content);
    const ItemData* item =
        id.is_string() ? catalog.FindByKey(id.get<std::string>()) : catalog.TryGetItem(FromJson<int>(id));
    if (!item)
        throw std::invalid_argument("there is no item " + id.dump());
    return item->Id;
}

} // namespace

ItemDto ItemDto::operator*(double factor) const {
    // The new item leaves out PackItemId, so a scaled item no longer counts as coming from a pack.
    return {Id, RoundToLong(static_cast<double>(Amount) * factor), Level};
}

StoredItem ItemDto::ToStored() const {
    // Writes the number even if the item was read by key.
    return {RawJson(Json(Id)), Amount, Level};
}

ItemDto ItemDto::FromStored(const StoredItem& stored) {
    return {ReadItemId(stored.Id.Get()), stored.Amount, stored.Level};
}

ItemList SumById(const ItemList& items) {
    return MergeDuplicates(items, [](int) { return true; });
}

ItemList MergeDuplicates(const ItemList& items, const std::function<bool(int id)>& stacks) {
    ItemList merged;
    for (const ItemDto& item : items) {
        ItemDto* first = FindFirst(merged, [&](const ItemDto& earlier) { return earlier.Id == item.Id; });
        // A merged entry keeps just the id and the sum: its level returns to 0 and its pack is
        // dropped. Amounts 2 and 3 of one stacking id become a single 5 at the first one's place.
        if (first && stacks(item.Id))
            *first = {item.Id, first->Amount + item.Amount};
        else
            merged.push_back(item);
    }
    return merged;
}

} // namespace brackwold
