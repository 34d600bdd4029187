/*
 * Keeps the equipment section of the savegame and its live view in step. The constructor wraps the
 * stored levels and worn ids in properties that write each change back, builds an item model for
 * every record that can be shown, and then subscribes to its own properties. From there on a
 * change of a slot or a level recounts the total level, and changes of items reach the badges
 * through `_itemsChanged`, one frame later. Inventory changes touch both the stored list and
 * `_inventory`, which must agree on instance ids.
 */
#include "game/meta/equipment/equipment_model.h"

#include "base/inject/container.h"
#include "base/log/log.h"
#include "base/random/i_random.h"
#include "game/meta/equipment/equipment_item_model.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/persistence/flags/i_flags_persistence.h"

#include <algorithm>

namespace brackwold {

namespace {

std::size_t IndexOf(EquipmentType slot) {
    return static_cast<std::size_t>(slot);
}

} // namespace

// The subscriptions capture `this` and end with `_disposer`, so the model must stay at its address
// for as long as they run.
EquipmentModel::EquipmentModel() {
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        const int key = static_cast<int>(slot);
        // A missing level reads as 1, and so does a stored 0 or negative one.
        _levels[IndexOf(slot)] = ReactivePropertyWrapper<int>(
            std::max(1, _savegame.EquipmentLevel.GetValueOrDefault(key, 1)),
            [this, key](const int& level) { _savegame.EquipmentLevel.SetValue(key, level); });
    }
    // Items come before slots, because `LoadSlots` looks each worn id up in `_inventory`. It also
    // assigns the slot properties anew, so they are subscribed to only after it.
    LoadInventory();
    LoadSlots();
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        _slots[IndexOf(slot)]
            .Subscribe([this](const std::string&) {
                // The total is brought up to date before the signal, so that listeners read the
                // level of the new outfit.
                CountLevels();
                _equipmentChanged.OnNext();
            })
            .AddTo(_disposer);
        _levels[IndexOf(slot)].Subscribe([this](int) { CountLevels(); }).AddTo(_disposer);
    }
    const int unlockChapter = _unlocks.EquipmentUnlockChapter;
    _isUnlocked
        .Follow(_progress.Normal().CurrentChapter().Map([unlockChapter](int now) { return now >= unlockChapter; }))
        .AddTo(_disposer);
    Merge<Unit>(_itemsChanged, _inventory.ObserveChanged())
        .DebounceFrames(1)
        .Subscribe([this] { RefreshBadges(); })
        .AddTo(_disposer);
}

// The subscription lives as long as the item, and ends when `RemoveItem` disposes of it. The
// disposer is dereferenced unchecked, so a preview, which has none, must not be passed.
void EquipmentModel::Watch(const std::shared_ptr<IEquipmentItemModel>& item) {
    IDisposer& lifetime = *item->Disposer();
    Merge(item->IsEquipped().Changes().AsUnit(), item->NotificationVisible().Changes().AsUnit())
        .Subscribe([this] { _itemsChanged.OnNext(); })
        .AddTo(lifetime);
}

// A new item that is not worn lights no badge by itself; it counts only through an empty slot.
// With no ring worn and one ring owned, both flags become true. With a ring worn and a second, new
// ring in the bag, neither does on that account.
void EquipmentModel::RefreshBadges() {
    std::array<bool, SlotCount> owned{};
    bool notified = false;
    for (const auto& [id, item] : _inventory) {
        owned[IndexOf(item->Type())] = true;
        notified = notified || (item->NotificationVisible().Value() && item->IsEquipped().Value());
    }
    bool canEquip = false;
    for (const EquipmentType slot : EnumValues<EquipmentType>())
        canEquip = canEquip || (!Worn(slot) && owned[IndexOf(slot)]);
    _canEquipNotification.Set(canEquip);
    _haveUpgrades.Set(canEquip || notified);
}

void EquipmentModel::LoadInventory() {
    for (const EquipmentItemSavegame& stored : _savegame.Inventory) {
        if (!_config.FindItem(stored.EquipmentId))
            LogError("Equipment {} ({}) is not configured, and is kept out of the inventory", stored.EquipmentId,
                     stored.InstanceId);
        else if (_inventory.ContainsKey(stored.InstanceId))
            LogError("Equipment {} is stored twice, and only the first is in the inventory", stored.InstanceId);
        else
            Show(stored);
    }
}

// A slot that names an unusable item is cleared only in the local copy. The stored id stays until
// the slot is next set.
void EquipmentModel::LoadSlots() {
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        const int key = static_cast<int>(slot);
        std::string worn = _savegame.EquippedItems.GetValueOrDefault(key);
        const auto* item = _inventory.Find(worn);
        if (!worn.empty() && (!item || (*item)->Type() != slot)) {
            LogError(
                "Slot {} holds equipment {}, which is not in the inventory or not of that slot; it counts as empty",
                slot, worn);
            worn.clear();
        }
        _slots[IndexOf(slot)] = ReactivePropertyWrapper<std::string>(
            std::move(worn), [this, key](const std::string& id) { _savegame.EquippedItems.SetValue(key, id); });
    }
    // The items follow their slots only now that the slots hold what they show.
    for (const auto& [id, item] : _inventory) {
        // The cast holds because `Show` is the only place that fills `_inventory`, and it creates
        // `EquipmentItemModel` objects.
        static_cast<EquipmentItemModel&>(*item).Follow(EquippedItem(item->Type()), _levels[IndexOf(item->Type())]);
        Watch(item);
    }
}

// Creates the item model and adds it to `_inventory`, but leaves it unconnected. Callers follow up
// with `Follow` and `Watch`, without which the item would know neither its slot's level nor
// whether it is worn.
void EquipmentModel::Show(const EquipmentItemSavegame& stored) {
    EquipmentData data = _config.ItemWithMainEffect(stored.EquipmentId);
    const int cap = _config.GetLevelCap(stored.Rarity);
    // Records move when the list grows, so the flag is written to the record of that id.
    auto writeNotification = [this, id = stored.InstanceId](bool isNew) {
        const auto found = std::ranges::find(_savegame.Inventory, id, &EquipmentItemSavegame::InstanceId);
        if (found != _savegame.Inventory.end())
            found->Notification = isNew;
    };
    auto item = _container.CreateShared<EquipmentItemModel>(stored, std::move(data), cap, _disposer,
                                                            std::move(writeNotification));
    _inventory.Add(stored.InstanceId, std::move(item));
}

// `at` checks the slot: a value of -1 turns into a huge index and throws instead of reading
// outside the array.
const ReactiveProperty<std::string>& EquipmentModel::EquippedItem(EquipmentType slot) const {
    return _slots.at(IndexOf(slot));
}

const ReactiveProperty<int>& EquipmentModel::SlotLevel(EquipmentType slot) const {
    return _levels.at(IndexOf(slot));
}

// Null for an empty slot. The pointer is borrowed from `_inventory` and must not be kept past the
// item's removal.
const IEquipmentItemModel* EquipmentModel::Worn(EquipmentType slot) const {
    const auto* item = _inventory.Find(EquippedItem(slot).Value());
    return item ? item->get() : nullptr;
}

// Each worn item adds its slot's level up to its own cap, and empty slots add nothing. A slot at
// level 50 with an item capped at 40 and another at level 10 with the same cap give 40 + 10 = 50.
void EquipmentModel::CountLevels() {
    int total = 0;
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        if (const IEquipmentItemModel* item = Worn(slot))
            total += std::min(SlotLevel(slot).Value(), item->MaxLevel());
    }
    _equipmentLevel.Set(total);
}

// The list has one entry per worn item, repeats included, since the number of equal ids decides
// whether a set is active.
const EquipmentSetData* EquipmentModel::GetActiveSetData() const {
    std::vector<EquipmentSetId> worn;
    for (const EquipmentType slot : EnumValues<EquipmentType>()) {
        if (const IEquipmentItemModel* item = Worn(slot))
            worn.push_back(item->Data().SetId);
    }
    return _config.FindActiveSet(worn);
}

// Ownership is checked first, so that a refused item neither completes the lesson nor sets the
// flag.
void EquipmentModel::EquipItem(const IEquipmentItemModel& item) {
    if (!_inventory.ContainsKey(item.InstanceId()))
        throw std::invalid_argument(fmt::format("Equipment {} is not owned", item.InstanceId()));
    _tutorial[TutorialStepId::EquipEquipment].Complete();
    _flags.SetEquipmentEquippedOnce();
    _slots[IndexOf(item.Type())].Set(item.InstanceId());
}

void EquipmentModel::UnequipItem(EquipmentType slot) {
    _slots.at(IndexOf(slot)).Set({});
}

std::string EquipmentModel::AddItem(int equipmentId, EquipmentRarity rarity) {
    if (!_config.FindItem(equipmentId))
        throw std::invalid_argument(fmt::format("Equipment {} is not configured", equipmentId));
    std::string id = _entropy.NextGuid();
    // The new id is compared with the stored records and not with `_inventory`, because records
    // kept out of the inventory occupy ids too.
    while (std::ranges::any_of(_savegame.Inventory, [&](const auto& each) { return each.InstanceId == id; }))
        id = _entropy.NextGuid();
    // The reference is valid only until the list grows again, so it is used at once.
    const EquipmentItemSavegame& stored =
        _savegame.Inventory.emplace_back(EquipmentItemSavegame{equipmentId, id, rarity, true});
    Show(stored);
    const std::shared_ptr<IEquipmentItemModel> item = *_inventory.Find(id);
    static_cast<EquipmentItemModel&>(*item).Follow(EquippedItem(item->Type()), _levels[IndexOf(item->Type())]);
    Watch(item);
    return id;
}

void EquipmentModel::RemoveItem(const std::string& instanceId) {
    const auto* found = _inventory.Find(instanceId);
    if (!found)
        return;
    // This copy of the pointer keeps the item alive after `_inventory` lets go of it, until it is
    // disposed of below. The slot is emptied first, so that it does not name an item that is gone.
    const std::shared_ptr<IEquipmentItemModel> item = *found;
    if (EquippedItem(item->Type()).Value() == instanceId)
        UnequipItem(item->Type());
    // Erases every record with this id, including a duplicate that `LoadInventory` kept out.
    std::erase_if(_savegame.Inventory, [&](const auto& each) { return each.InstanceId == instanceId; });
    _inventory.Remove(instanceId);
    static_cast<EquipmentItemModel&>(*item).Dispose();
}

void EquipmentModel::SetSlotLevel(EquipmentType slot, int level) {
    _levels.at(IndexOf(slot)).Set(level);
}

// The ids are copied first because `RemoveItem` changes `_inventory`, which must not happen while
// it is iterated. Records that were kept out of the inventory under an id of their own stay
// stored.
void EquipmentModel::RemoveAll() {
    std::vector<std::string> owned;
    for (const auto& [id, item] : _inventory)
        owned.push_back(id);
    for (const std::string& id : owned)
        RemoveItem(id);
}

// Id and rarity are drawn once per round and shared by its copies, so three copies make a matching
// trio.
void EquipmentModel::AddRandom(int copies) {
    for (int draw = 0; draw < CheatDraws; ++draw) {
        const auto rarity =
            static_cast<EquipmentRarity>(_random.Next(0, static_cast<int>(EquipmentRarity::Mythic) + 1));
        const int id = _config.Items.at(static_cast<std::size_t>(_random.Next(0, std::ssize(_config.Items)))).Id;
        for (int copy = 0; copy < copies; ++copy)
            AddItem(id, rarity);
    }
}

void EquipmentModel::GetAllEquipment() {
    RemoveAll();
    for (const EquipmentData& item : _config.Items) {
        for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
            AddItem(item.Id, rarity);
            AddItem(item.Id, rarity);
        }
    }
}

void EquipmentModel::GetRandomEquipment() {
    AddRandom(1);
}

void EquipmentModel::GetRandomEquipmentToMerge() {
    AddRandom(3);
}

void EquipmentModel::GetAllEquipmentMaxed() {
    RemoveAll();
    for (const EquipmentData& item : _config.Items)
        AddItem(item.Id, EquipmentRarity::Mythic);
    for (const EquipmentType slot : EnumValues<EquipmentType>())
        SetSlotLevel(slot, MaxedLevel);
}

} // namespace brackwold
