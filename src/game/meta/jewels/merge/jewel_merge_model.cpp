/*
 * Turns pairs of equal jewels into one jewel a level higher, by hand or in bulk. Both ways end in
 * MergeSelected, which takes the shared choice in _selected, removes those jewels, adds the new
 * one and builds the transaction. BulkMerge repeats Pass until a pass makes nothing, and Pass
 * fills the same _selected, so a choice made by hand does not survive a bulk merge. The twin
 * counts move with each inventory change, while the merge flags are worked out later, once for all
 * changes of a frame.
 */
#include "game/meta/jewels/merge/jewel_merge_model.h"

#include "base/log/log.h"
#include "base/reactive/combine.h"
#include "base/tasks/waits.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/jewels/jewels_config.h"
#include "game/meta/jewels/merge/jewel_merge_utils.h"
#include "game/run/events/i_game_events_model.h"

#include <algorithm>
#include <map>

namespace brackwold {

JewelerBulkMergeRequestData JewelerBulkMergeRequestData::SingleType(const JewelData& data) {
    return {JewelerBulkMergeRequestType::MergeSingleType, data.Type, data.GetIcon(JewelsConfig::ImageLevelForBulkMerge),
            data.Name()};
}

JewelMergeModel::JewelMergeModel() {
    // Before the count is announced, as those who hear of it ask for twins at once. A jewel keeps its kind and level
    // while it is in the inventory, so each change moves the counts by one: a bulk merge changes the inventory
    // thousands of times in a frame, and every tile of the jeweler asks after each change. The model hears of a change
    // before anyone who asks it, as they are made after it.
    const auto& inventory = _jewels.Inventory();
    inventory.ObserveAdd().Subscribe([this](const auto& added) { CountTwin(*added.Value, 1); }).AddTo(_disposer);
    inventory.ObserveRemove()
        .Subscribe([this](const auto& removed) { CountTwin(*removed.Value, -1); })
        .AddTo(_disposer);
    // A replacement may differ in kind or level, so the old key goes down and the new one up; when
    // both are the same key the count ends where it began.
    inventory.ObserveReplace()
        .Subscribe([this](const auto& replaced) {
            CountTwin(*replaced.OldValue, -1);
            CountTwin(*replaced.NewValue, 1);
        })
        .AddTo(_disposer);
    // A reset names no jewels to count down, so the counts are only marked stale and TwinsOf
    // counts afresh at the next question.
    inventory.ObserveReset().Subscribe([this] { _twinsCounted = false; }).AddTo(_disposer);
    // The name is qualified because plain Merge would find the member function here. Both sources
    // are needed: putting on a jewel that is already owned changes the worn list but not the
    // count.
    brackwold::Merge(_jewels.EquippedJewels().AsUnit(), _jewels.Inventory().ObserveCountChanged().AsUnit())
        .SamplePerFrame()
        .Subscribe([this] { RecalculateFlags(); })
        .AddTo(_disposer);
}

// Each check comes before the Add, so a refused jewel leaves the choice as it was. The first pick
// fixes kind and level: after one of level 2, only another level 2 of that kind gets in.
void JewelMergeModel::AddItem(const std::shared_ptr<IJewelItemModel>& jewel) {
    if (jewel->IsMaxLevel())
        throw std::runtime_error("Cannot merge maxed items");
    if (_selected.Count() >= MergeAmount)
        throw std::logic_error(fmt::format("Cannot add more than {0} items to merge", MergeAmount));
    // Without this, one jewel picked twice would match itself in the loop below and fill both
    // places.
    if (_selected.Contains(jewel))
        throw std::logic_error("Item already selected");
    for (const auto& chosen : _selected) {
        if (chosen->JewelType() != jewel->JewelType() || chosen->Level().Value() != jewel->Level().Value())
            throw std::logic_error("Cannot fuse items of different types");
    }
    _selected.Add(jewel);
}

void JewelMergeModel::RemoveItem(const std::shared_ptr<IJewelItemModel>& jewel) {
    if (!_selected.Remove(jewel))
        throw std::logic_error("Item not selected");
}

int JewelMergeModel::InventoryJewelsCountThatIsNotMaxLevel() const {
    return static_cast<int>(
        std::ranges::count_if(_jewels.Inventory(), [](const auto& entry) { return !entry.second->IsMaxLevel(); }));
}

std::vector<std::shared_ptr<IJewelItemModel>> JewelMergeModel::OrderedInventory() const {
    using Group = std::vector<std::shared_ptr<IJewelItemModel>>;
    std::vector<std::pair<std::pair<JewelType, int>, Group>> groups;
    for (const auto& [id, jewel] : _jewels.Inventory()) {
        if (jewel->IsMaxLevel())
            continue;
        const std::pair key{jewel->JewelType(), jewel->Level().Value()};
        auto group = std::ranges::find(groups, key, &decltype(groups)::value_type::first);
        if (group == groups.end())
            group = groups.insert(groups.end(), {key, {}});
        group->second.push_back(jewel);
    }
    // Groups of two or more come first, then higher kind numbers, then higher levels, as the
    // negated values sort descending. Two of kind 3 at level 1, two of kind 3 at level 2 and a
    // single of kind 5 at level 4 come out as kind 3 level 2, kind 3 level 1, kind 5 level 4.
    std::ranges::stable_sort(groups, [](const auto& a, const auto& b) {
        const auto rank = [](const auto& group) {
            return std::tuple(group.second.size() > 1 ? 0 : 1, -static_cast<int>(group.first.first),
                              -group.first.second);
        };
        return rank(a) < rank(b);
    });
    Group ordered;
    for (auto& [key, group] : groups) {
        // Unworn jewels lead within their group, and each part keeps the inventory's order. Worn
        // ones still counted towards the group's size in the sort.
        std::ranges::stable_partition(group, [](const auto& jewel) { return !jewel->IsEquipped().Value(); });
        ordered.insert(ordered.end(), group.begin(), group.end());
    }
    return ordered;
}

std::pair<bool, bool> JewelMergeModel::IsSelectableAndVisible(bool filterMatched, const IJewelItemModel& jewel) const {
    // The filter is the list's copy of the choice and follows it a frame late; the choice itself decides as well, so
    // that a tile closes in the frame of a pick that AddItem would refuse it after.
    const bool fitsChoice = std::ranges::all_of(_selected, [&jewel](const auto& chosen) {
        return chosen->JewelType() == jewel.JewelType() && chosen->Level().Value() == jewel.Level().Value();
    });
    // A jewel is among its own twins, so a count above 1 means that there is another. With nothing
    // chosen, fitsChoice is true for every jewel, as all_of over an empty range is.
    return {filterMatched && fitsChoice && TwinsOf(jewel.JewelType(), jewel.Level().Value()) > 1, !jewel.IsMaxLevel()};
}

int JewelMergeModel::TwinsOf(JewelType type, int level) const {
    if (!_twinsCounted) {
        _twins.clear();
        for (const auto& [id, jewel] : _jewels.Inventory())
            ++_twins[{jewel->JewelType(), jewel->Level().Value()}];
        _twinsCounted = true;
    }
    // Looked up with find, so that asking for a kind and level nobody owns adds no entry. A count
    // that has dropped to zero stays in the map and gives the same answer.
    const auto found = _twins.find({type, level});
    return found == _twins.end() ? 0 : found->second;
}

void JewelMergeModel::CountTwin(const IJewelItemModel& jewel, int change) {
    // Until the first question there is nothing to keep up to date: that one counts the inventory as it stands.
    if (_twinsCounted)
        _twins[{jewel.JewelType(), jewel.Level().Value()}] += change;
}

int JewelMergeModel::CatalogItemOf(JewelType type) const {
    for (const ItemData* item : _catalog.GetItemsOfType(ItemType::Jewels)) {
        if (item->Item.JewelType == type)
            return item->Id;
    }
    throw std::logic_error(fmt::format("The catalogue has no item for jewels of kind {}", type));
}

TransactionData JewelMergeModel::Merge(bool skipTransactionProcessing) {
    return MergeSelected(skipTransactionProcessing).Transaction;
}

JewelMergeModel::Made JewelMergeModel::MergeSelected(bool skipTransactionProcessing) {
    if (_selected.Count() < MergeAmount)
        throw std::logic_error("Not enough items selected to merge");
    const auto chosen = _selected.Items();
    const JewelType type = chosen.front()->JewelType();
    const int level = chosen.front()->Level().Value();
    if (level >= JewelsConfig::MaxJewelLevel)
        throw std::logic_error("Cannot merge max level jewel");
    // Checked here as well as in AddItem, because Pass puts jewels into _selected directly.
    if (std::ranges::any_of(
            chosen, [&](const auto& jewel) { return jewel->JewelType() != type || jewel->Level().Value() != level; }))
        throw std::logic_error("Can't fuse items of different types or levels");
    // Must come before the first removal: it throws when the catalogue has no item for the kind,
    // and by then nothing may have changed.
    const int itemId = CatalogItemOf(type);

    Made made;
    ItemList payment;
    std::optional<JewelSlotId> socket;
    for (const auto& jewel : chosen) {
        // Looked up before this jewel is removed, while a slot can still name it. Each worn jewel
        // overwrites socket, so the later one's slot wins; an unworn jewel matches no slot and
        // leaves socket alone.
        for (const auto& [id, slot] : _jewels.JewelsSlots()) {
            if (slot->EquippedJewelInstanceId().Value() == jewel->InstanceId()) {
                socket = id;
                break;
            }
        }
        payment.push_back({itemId, 1, jewel->Level().Value()});
        made.Consumed.push_back(jewel->InstanceId());
        _jewels.RemoveJewel(jewel->InstanceId());
    }
    // The new jewel has to be in the inventory before it can be worn, as the equip takes the model
    // found there under the new id. This relies on AddJewel having listed it by the time it
    // returns.
    made.NewJewel = _jewels.AddJewel(type, level + 1);
    if (socket)
        _jewels.EquipJewel(*socket, **_jewels.Inventory().Find(made.NewJewel));
    // Emptied before the transaction and the event go out, so that whoever reads the choice from
    // then on finds no removed jewel in it. It also lets Pass start its next pair from zero.
    _selected.Clear();

    // Two jewels of level 3 give two payment entries of amount 1 at level 3 and one payout entry
    // of amount 1 at level 4.
    made.Transaction = TransactionData::JewelMerge(payment, ItemDto{itemId, 1, level + 1});
    if (!skipTransactionProcessing)
        _transactions.Process(made.Transaction, false, false, true);
    // Raised even when the transaction is held back, so a bulk merge raises it once for each pair.
    _events.OnJewelMerged().OnNext();
    return made;
}

// The parameters are taken by value, as the coroutine still needs them after it has been
// suspended. Take four unworn jewels of level 1, with levels 1 and 2 allowed and below the top:
// the first pass makes two of level 2, the second merges those into one of level 3, the third
// finds nothing, and only the level 3 jewel is returned.
Task<ItemList> JewelMergeModel::BulkMerge(JewelerBulkMergeRequestData request, std::set<int> allowedLevels) {
    _selected.Clear();
    Received received;
    int passes = 0;
    std::vector<Made> made;
    do {
        made = co_await Pass(request, allowedLevels);
        // A jewel that this pass merged again is no longer among those received; the others stay, whatever their
        // level.
        for (const Made& merge : made) {
            for (const std::string& consumed : merge.Consumed)
                std::erase_if(received, [&consumed](const auto& entry) { return entry.first == consumed; });
        }
        // Can follow the erasing because a pass never consumes a jewel that it made itself. Each
        // merge has exactly one payout entry, hence front().
        for (const Made& merge : made)
            received.emplace_back(merge.NewJewel, merge.Transaction.Payout.front());
        ++passes;
        // Also waits after a pass that made nothing, so a call without any pair still takes a
        // frame before it returns an empty list.
        co_await NextFrame(_disposer.Token());
    } while (!made.empty() && passes < MaxPasses);
    // Reaching the limit is only logged; the jewels made so far are still returned.
    if (passes >= MaxPasses)
        LogError("Bulk merge infinite loop");

    ItemList result;
    for (const auto& [id, item] : received)
        result.push_back(item);
    co_return result;
}

Task<std::vector<JewelMergeModel::Made>> JewelMergeModel::Pass(JewelerBulkMergeRequestData request,
                                                               std::set<int> allowedLevels) {
    // Kinds and then levels in the order that they first appear, as the inventory stood when the pass began.
    std::vector<std::pair<JewelType, std::vector<std::pair<int, std::vector<std::shared_ptr<IJewelItemModel>>>>>>
        byType;
    // Groups are built first because merging changes the inventory, which must not happen while it
    // is being iterated. Jewels made below join the inventory but not these groups, so they wait
    // for the next pass.
    for (const auto& [id, jewel] : _jewels.Inventory()) {
        if (jewel->IsEquipped().Value() || !allowedLevels.contains(jewel->Level().Value()) ||
            (!request.IsMergeAll() && jewel->JewelType() != request.JewelType))
            continue;
        auto type = std::ranges::find(byType, jewel->JewelType(), &decltype(byType)::value_type::first);
        if (type == byType.end())
            type = byType.insert(byType.end(), {jewel->JewelType(), {}});
        auto level = std::ranges::find(type->second, jewel->Level().Value(),
                                       &std::pair<int, std::vector<std::shared_ptr<IJewelItemModel>>>::first);
        if (level == type->second.end())
            level = type->second.insert(type->second.end(), {jewel->Level().Value(), {}});
        level->second.push_back(jewel);
    }

    std::vector<Made> made;
    TransactionData batch = TransactionData::JewelMerge(ItemList{}, ItemList{});
    for (const auto& [type, levels] : byType) {
        for (const auto& [level, jewels] : levels) {
            if (level >= JewelsConfig::MaxJewelLevel || std::ssize(jewels) < MergeAmount)
                continue;
            // Of five jewels, the first two merge, then the next two, and the fifth stays in
            // _selected, since MergeSelected empties the choice after each pair.
            for (const auto& jewel : jewels) {
                _selected.Add(jewel);
                if (_selected.Count() < MergeAmount)
                    continue;
                Made merge = MergeSelected(true);
                const TransactionData& one = merge.Transaction;
                // Tested before appending, to keep the batch under the limit. Four merges hold 12
                // entries and a fifth makes 15, which is below 16; a sixth would make 18, so the
                // 15 are published first and the sixth starts a new batch.
                if (batch.Payment.size() + batch.Payout.size() + one.Payment.size() + one.Payout.size() >= BatchEntries)
                    Publish(batch);
                batch.Payment.insert(batch.Payment.end(), one.Payment.begin(), one.Payment.end());
                batch.Payout.insert(batch.Payout.end(), one.Payout.begin(), one.Payout.end());
                made.push_back(std::move(merge));
            }
            // Drops an odd jewel left over. Otherwise it would be paired with the first jewel of
            // the next group, and MergeSelected would throw.
            _selected.Clear();
        }
        // Gives up the frame after each kind. The jewels of that kind have already been moved,
        // while the batch may still carry unpublished entries across the wait.
        co_await NextFrame(_disposer.Token());
    }
    // Sends the rest that never reached the limit. A pass without merges leaves the batch empty
    // and publishes nothing.
    if (!batch.Payment.empty())
        Publish(batch);
    co_return made;
}

// Empties both lists after processing, as Pass goes on filling the same object and would otherwise
// send the old entries again.
void JewelMergeModel::Publish(TransactionData& batch) {
    _transactions.Process(batch, false, false, true);
    batch.Payment.clear();
    batch.Payout.clear();
}

void JewelMergeModel::RecalculateFlags() {
    const auto counts = JewelMergeUtils::GetJewelsLevelsCountByType(_jewels);
    bool canMergeAny = false;
    bool canBulkMerge = false;
    for (const auto& [id, jewel] : _jewels.Inventory()) {
        const int level = jewel->Level().Value();
        // The lookups cannot miss, as the counts were taken from this same inventory just before.
        // Only unworn jewels make a pair: with two unworn and one worn at a low level, all three
        // get the first flag, but the worn one does not get the bulk flag.
        const bool hasPair = counts.at(jewel->JewelType()).at(level).Unequipped >= MergeAmount;
        const bool bulkLevel = level <= JewelsConfig::MaxJewelBulkMergeLevel;
        jewel->SetCanMerge(hasPair && level < JewelsConfig::MaxJewelLevel,
                           hasPair && bulkLevel && !jewel->IsEquipped().Value());
        canMergeAny |= jewel->CanMerge().Value();
        // Needs no check of whether this jewel is worn, since hasPair already means that two
        // unworn ones exist.
        canBulkMerge |= hasPair && bulkLevel;
    }
    // Set after the loop, so those who watch the totals find each jewel's own flags already up to
    // date; the general signal comes last for the same reason.
    _canMergeAny.Set(canMergeAny);
    _canBulkMerge.Set(canBulkMerge);
    _stateUpdated.OnNext();
}

} // namespace brackwold
