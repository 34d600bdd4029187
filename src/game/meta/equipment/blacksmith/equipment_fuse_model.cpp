/*
 * Fuses triples of equal items and keeps track of which items could be fused. `Fuse` works on the
 * player's choice and `AutoMerge` on the whole inventory, but both go through `FuseSelection`,
 * which reads the triple from the shared selection, moves the items and appends to the caller's
 * transaction. `Announce` then records and publishes that transaction once. Inventory changes feed
 * back into the cached copy counts and the flags on the items.
 */
#include "game/meta/equipment/blacksmith/equipment_fuse_model.h"

#include "game/economy/i_transaction_processor.h"
#include "game/meta/equipment/blacksmith/equipment_catalog.h"
#include "game/meta/equipment/blacksmith/equipment_grouping.h"
#include "game/meta/equipment/equipment_config.h"
#include "game/run/events/i_game_events_model.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

void EquipmentFuseModel::Initialize() {
    // The counts are marked stale at once, with no debounce, so a tile that asks in the same frame
    // as a change gets a fresh count.
    _equipment.Inventory().ObserveChanged().Subscribe([this] { _copiesCounted = false; }).AddTo(_disposer);
    // One fuse changes the inventory four times, with three removals and one addition. The
    // debounce gathers such a burst into one refresh, and `StartWith` brings about the first
    // refresh without waiting for a change.
    _equipment.Inventory()
        .ObserveChanged()
        .StartWith()
        .DebounceFrames(1)
        .Subscribe([this] { RefreshCanFuse(); })
        .AddTo(_disposer);
}

// Writes the flag to the items of each group, false as well as true, so that an item whose group
// shrank from three copies to two loses its mark.
void EquipmentFuseModel::RefreshCanFuse() {
    const auto groups = GroupByIdAndRarity(_equipment.Inventory());
    bool any = false;
    for (const auto& group : groups) {
        const bool canFuse = std::ssize(group) >= FuseAmount && group.front()->Rarity() != EquipmentRarity::Mythic;
        for (const EquipmentItemPtr& item : group)
            item->SetCanFuse(canFuse);
        any = any || canFuse;
    }
    _canFuseAnyEquipment.Set(any);
}

// Counts the whole inventory on the first question after a change and answers from the map until
// the next one. A pair that the inventory does not hold gives 0.
int EquipmentFuseModel::CopiesOf(int equipmentId, EquipmentRarity rarity) const {
    if (!_copiesCounted) {
        _copies.clear();
        for (const auto& [id, item] : _equipment.Inventory())
            ++_copies[{item->EquipmentId(), item->Rarity()}];
        _copiesCounted = true;
    }
    const auto found = _copies.find({equipmentId, rarity});
    return found == _copies.end() ? 0 : found->second;
}

void EquipmentFuseModel::AddItem(const EquipmentItemPtr& item) {
    if (item->Rarity() == EquipmentRarity::Mythic)
        throw std::logic_error("Cannot fuse Mythic items");
    RequireRoomFor(item);
    for (const EquipmentItemPtr& chosen : _selectedItems) {
        if (chosen->EquipmentId() != item->EquipmentId() || chosen->Rarity() != item->Rarity())
            throw std::logic_error("Cannot fuse items of different types");
    }
    _selectedItems.Add(item);
}

std::vector<std::pair<std::string, EquipmentItemPtr>> EquipmentFuseModel::OrderedInventory() const {
    auto groups = GroupByIdAndRarity(_equipment.Inventory(), [](const IEquipmentItemModel& item) {
        return item.Rarity() != EquipmentRarity::Mythic;
    });
    // Groups that can be fused come first, whatever their rarity: three copies of a low rarity
    // stand before two copies of a higher one. Rarity, highest first, decides between groups on
    // the same side of that line.
    std::ranges::stable_sort(groups, [](const auto& first, const auto& second) {
        const bool firstFull = first.size() > 2;
        const bool secondFull = second.size() > 2;
        if (firstFull != secondFull)
            return firstFull;
        return first.front()->Rarity() > second.front()->Rarity();
    });
    std::vector<std::pair<std::string, EquipmentItemPtr>> ordered;
    for (auto& group : groups) {
        // Within a group the highest level comes first, and equal levels keep their inventory
        // order.
        std::ranges::stable_sort(group, std::greater{}, [](const auto& item) { return item->Level().Value(); });
        for (const EquipmentItemPtr& item : group)
            ordered.emplace_back(item->InstanceId(), item);
    }
    return ordered;
}

EquipmentSelectability EquipmentFuseModel::IsSelectableAndVisible(bool selectionFilter, bool visibilityFilter,
                                                                  const IEquipmentItemModel& item) const {
    // The filter follows the selection a frame late; the selection itself decides as well, as AddItem does.
    const bool fitsChoice = std::ranges::all_of(_selectedItems, [&item](const EquipmentItemPtr& chosen) {
        // With nothing chosen, `all_of` is true without calling this, so the first choice is open
        // to any item that passes the other tests.
        return chosen->EquipmentId() == item.EquipmentId() && chosen->Rarity() == item.Rarity();
    });
    return {.IsSelectable = selectionFilter && fitsChoice && CopiesOf(item.EquipmentId(), item.Rarity()) > 2,
            .IsVisible = visibilityFilter && item.Rarity() != EquipmentRarity::Mythic};
}

TransactionData EquipmentFuseModel::Fuse() {
    if (_selectedItems.Count() < FuseAmount)
        throw std::logic_error("Not enough items selected to fuse");
    TransactionData transaction = TransactionData::EquipmentFuseRefund(ItemList{}, ItemList{});
    FuseSelection(transaction);
    Announce(transaction);
    return transaction;
}

// Needs a full triple in the selection and leaves the selection empty. The checks and lookups come
// first and the moves after them. Payment gains three entries and Payout one, so in a transaction
// with several fuses the first three payments belong to the first payout.
void EquipmentFuseModel::FuseSelection(TransactionData& transaction) {
    const EquipmentItemPtr first = _selectedItems[0];
    for (const EquipmentItemPtr& item : _selectedItems) {
        if (item->EquipmentId() != first->EquipmentId() || item->Rarity() != first->Rarity())
            throw std::logic_error("Can't fuse items of different types or rarity");
        if (!_equipment.Inventory().ContainsKey(item->InstanceId()))
            throw std::logic_error("Selected items not found in inventory!");
    }
    const int equipmentId = first->EquipmentId();
    const EquipmentType slot = first->Type();
    const EquipmentRarity rarity = first->Rarity();
    // Relies on the rarities being numbered without gaps. `Mythic` does not get this far, as
    // `AddItem` and `AutoMerge` both keep it out.
    const auto next = static_cast<EquipmentRarity>(static_cast<int>(rarity) + 1);
    // Both entries are looked up before anything moves, so that a gap in the catalogue changes nothing.
    const ItemData& consumed = GetEquipmentEntry(_catalog, equipmentId, rarity);
    const ItemData& made = GetEquipmentEntry(_catalog, equipmentId, next);

    std::vector<std::string> consumedIds;
    bool wasWorn = false;
    // A copy of the choice, so the loop does not depend on the selection staying unchanged while
    // observers of the inventory react to each removal.
    const std::vector<EquipmentItemPtr> chosen = _selectedItems.Items();
    for (const EquipmentItemPtr& item : chosen) {
        wasWorn = wasWorn || item->IsEquipped().Value();
        transaction.Payment.push_back({consumed.Id, 1});
        consumedIds.push_back(item->InstanceId());
        _equipment.RemoveItem(item->InstanceId());
    }
    const std::string newId = _equipment.AddItem(equipmentId, next);
    if (wasWorn)
        _equipment.EquipItem(**_equipment.Inventory().Find(newId));
    const int level = std::min(_config.GetLevelCap(rarity), _equipment.SlotLevel(slot).Value());
    transaction.Payout.push_back({made.Id, 1, level});
    // Told after the new item is in the inventory and, where needed, worn, so a listener can
    // already look up `newId`.
    for (IEquipmentMergeListener* listener : _mergeListeners)
        listener->EquipmentMerged(consumedIds, newId);
    _selectedItems.Clear();
}

void EquipmentFuseModel::Announce(const TransactionData& transaction) {
    // The items have moved already: the transaction is only recorded and published.
    _transactions.Process(transaction, false, false, true);
    _events.OnEquipmentMerged().OnNext(transaction);
}

// Uses the selection as its working buffer, so whatever the player had chosen is dropped first.
// The groups are taken once, before any fuse, and new items are not fused further in the same
// pass: nine copies become three of the next rarity and stay three.
ItemList EquipmentFuseModel::AutoMerge() {
    _selectedItems.Clear();
    // One transaction for the whole pass, however many triples it fuses.
    TransactionData transaction = TransactionData::EquipmentFuseRefund(ItemList{}, ItemList{});
    for (const auto& group : GroupByIdAndRarity(_equipment.Inventory())) {
        if (std::ssize(group) < FuseAmount || group.front()->Rarity() == EquipmentRarity::Mythic)
            continue;
        for (const EquipmentItemPtr& item : group) {
            // Skips the checks of `AddItem`, since the grouping already guarantees one id and one
            // rarity. `FuseSelection` empties the selection after each triple: seven copies make
            // two fuses, and the seventh is cleared after the loop.
            _selectedItems.Add(item);
            if (_selectedItems.Count() == FuseAmount)
                FuseSelection(transaction);
        }
        _selectedItems.Clear();
    }
    // A pass that found no triple records and publishes nothing, and returns an empty list.
    if (!transaction.Payout.empty())
        Announce(transaction);
    return transaction.Payout;
}

} // namespace brackwold
