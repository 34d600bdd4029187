/*
 * Builds live jewels and sockets from the savegame and keeps the two in step. The inventory is
 * loaded before the sockets, because a socket may hold only a jewel found there, and the worn
 * flags are worked out last. From then on, a socket's change is written to its record through its
 * property, while adding or removing a jewel edits the stored list and the inventory together.
 * After a change to the sockets, MarkEquipped derives the flags and summary lists anew.
 */
#include "game/meta/jewels/jewels_model.h"

#include "base/log/log.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/meta/jewels/jewel_models.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/persistence/flags/i_flags_persistence.h"

#include <algorithm>
#include <set>

namespace brackwold {

JewelsModel::JewelsModel() {
    LoadInventory();
    LoadSlots();
    MarkEquipped();
    _isUnlocked
        .Follow(_progress.Normal().CurrentChapter().Map(
            [this](int chapter) { return chapter >= _unlocks.JewelsUnlockChapter; }))
        .AddTo(_disposer);
}

JewelsModel::~JewelsModel() = default;

void JewelsModel::LoadInventory() {
    // Skipped records stay in the savegame, so a jewel of an unknown kind appears again on a later
    // load once its kind is configured.
    for (const JewelItemSavegame& stored : _savegame.Inventory) {
        if (!_config.Find(stored.JewelType))
            LogError("Jewel {} ({}) is of a kind that is not configured, and is kept out of the inventory",
                     stored.InstanceId, static_cast<int>(stored.JewelType));
        else if (_inventory.ContainsKey(stored.InstanceId))
            LogError("Jewel {} is stored twice, and only the first is in the inventory", stored.InstanceId);
        else
            Show(stored);
    }
}

void JewelsModel::LoadSlots() {
    // Sockets that the savegame has not used yet get a record, so that each one has a place to write to.
    for (const EquipmentType type : EnumValues<EquipmentType>()) {
        for (const EquipmentRarity rarity : _config.SlotRarities) {
            const JewelSlotId id{type, rarity};
            if (std::ranges::none_of(_savegame.Slots, [&](const auto& slot) { return slot.SlotId == id; }))
                _savegame.Slots.push_back({id, {}});
        }
    }
    std::set<std::string> used;
    for (const EquipmentType type : EnumValues<EquipmentType>()) {
        for (const EquipmentRarity rarity : _config.SlotRarities) {
            const JewelSlotId id{type, rarity};
            // This always finds a record, since the pass above added the missing ones. The setter
            // below keeps the index rather than a pointer, which would dangle if the list moved as
            // it grew.
            const auto index = static_cast<std::size_t>(
                std::ranges::find_if(_savegame.Slots, [&](const auto& slot) { return slot.SlotId == id; }) -
                _savegame.Slots.begin());
            std::string jewel = _savegame.Slots[index].InstanceId;
            // The order of the tests matters: only an owned jewel is entered in `used`, and the
            // first socket to name it keeps it.
            if (!jewel.empty() && (!_inventory.ContainsKey(jewel) || !used.insert(jewel).second)) {
                LogError("Socket {} holds jewel {}, which is not owned or is in another socket; it counts as empty",
                         id.ToString(), jewel);
                jewel.clear();
            }
            ReactivePropertyWrapper<std::string> stored(std::move(jewel), [this, index](const std::string& value) {
                _savegame.Slots[index].InstanceId = value;
            });
            // `_slots` owns the socket and `_slotViews` points to the same object, which stays
            // where it is as the list grows.
            _slots.push_back(std::make_unique<JewelSlotModel>(id, std::move(stored), _equipment, _disposer));
            _slotViews.Add(id, _slots.back().get());
        }
    }
}

// Serves both loading and AddJewel. The kind must be configured, as the result of Find is
// dereferenced unchecked; both callers test it first.
void JewelsModel::Show(const JewelItemSavegame& stored) {
    // The records move as the list grows, so the notification finds its record by id.
    auto storeNotification = [this, id = stored.InstanceId](bool isVisible) {
        const auto record = std::ranges::find(_savegame.Inventory, id, &JewelItemSavegame::InstanceId);
        // The jewel is shared and may outlive its record; dismissing it then writes nothing.
        if (record != _savegame.Inventory.end())
            record->Notification = isVisible;
    };
    auto jewel =
        std::make_shared<JewelItemModel>(stored, *_config.Find(stored.JewelType), std::move(storeNotification));
    // A jewel added while its unique kind is worn must start out unselectable. During loading
    // nothing is marked yet, and MarkEquipped settles the flag afterwards.
    jewel->SetSelectable(std::ranges::find(_uniques.Value(), stored.JewelType) == _uniques.Value().end());
    _inventory.Add(stored.InstanceId, std::move(jewel));
}

IJewelSlotModel& JewelsModel::GetSlotModel(EquipmentRarity rarity, EquipmentType type) const {
    return SlotOf({type, rarity});
}

JewelSlotModel& JewelsModel::SlotOf(JewelSlotId slot) const {
    IJewelSlotModel* const* found = _slotViews.Find(slot);
    if (!found)
        throw std::invalid_argument(fmt::format("There is no socket {}", slot.ToString()));
    // The cast holds because LoadSlots enters nothing but JewelSlotModel.
    return static_cast<JewelSlotModel&>(**found);
}

// Derives everything from the sockets, so callers change those first and then call this once. With
// a LootMaster jewel worn, every LootMaster becomes unselectable, the worn one too, while plain
// kinds never enter `uniques` and stay selectable.
void JewelsModel::MarkEquipped() {
    std::set<std::string> worn;
    std::vector<JewelType> uniques;
    std::vector<std::string> equipped;
    for (const auto& [id, slot] : _slotViews) {
        const std::string& jewel = slot->EquippedJewelInstanceId().Value();
        equipped.push_back(jewel);
        if (const auto* item = _inventory.Find(jewel)) {
            worn.insert(jewel);
            if (IsUnique((*item)->Data().Type))
                uniques.push_back((*item)->Data().Type);
        }
    }
    for (const auto& [id, item] : _inventory) {
        auto& jewel = static_cast<JewelItemModel&>(*item);
        jewel.SetEquipped(worn.contains(id));
        jewel.SetSelectable(std::ranges::find(uniques, jewel.Data().Type) == uniques.end());
    }
    // Published after the loop, so whoever observes these lists finds the flags of the jewels
    // already up to date.
    _uniques.Set(std::move(uniques));
    _equipped.Set(std::move(equipped));
}

void JewelsModel::EquipJewel(JewelSlotId slot, const IJewelItemModel& jewel) {
    if (!_inventory.ContainsKey(jewel.InstanceId()))
        throw std::invalid_argument(fmt::format("Jewel {} is not owned", jewel.InstanceId()));
    // Has to come before the new socket is set, or it would empty that one as well. A jewel put
    // back into its own socket is taken out and set again.
    for (const auto& each : _slots) {
        if (each->EquippedJewelInstanceId().Value() == jewel.InstanceId())
            each->Set({});
    }
    _flags.SetJewelsEquippedOnce();
    SlotOf(slot).Set(jewel.InstanceId());
    // Also clears the worn flag of a jewel that was in this socket before and has just been
    // overwritten.
    MarkEquipped();
}

void JewelsModel::UnequipJewel(JewelSlotId slot) {
    SlotOf(slot).Set({});
    MarkEquipped();
}

void JewelsModel::UnequipJewel(const IJewelItemModel& jewel) {
    for (const auto& slot : _slots) {
        if (slot->EquippedJewelInstanceId().Value() == jewel.InstanceId()) {
            // Goes through the other overload, which refreshes the flags as well.
            UnequipJewel(slot->SlotId());
            return;
        }
    }
    throw std::invalid_argument(fmt::format("Jewel {} is in no socket", jewel.InstanceId()));
}

std::string JewelsModel::AddJewel(JewelType type, int level) {
    if (!_config.Find(type))
        throw std::invalid_argument(fmt::format("Jewel {} is not configured", type));
    std::string id = _entropy.NextGuid();
    // Checked against the savegame and not the inventory, because records that loading skipped
    // still occupy their ids.
    while (std::ranges::any_of(_savegame.Inventory, [&](const auto& each) { return each.InstanceId == id; }))
        id = _entropy.NextGuid();
    // The new jewel is in no socket, so the worn flags need no refresh.
    Show(_savegame.Inventory.emplace_back(JewelItemSavegame{type, id, level, true}));
    return id;
}

void JewelsModel::RemoveJewel(const std::string& instanceId) {
    // An unknown id is ignored, so removing a jewel twice does no more than removing it once.
    if (!_inventory.ContainsKey(instanceId))
        return;
    bool wasWorn = false;
    for (const auto& slot : _slots) {
        if (slot->EquippedJewelInstanceId().Value() == instanceId) {
            slot->Set({});
            wasWorn = true;
        }
    }
    // Erases every record with this id, so a duplicate that loading skipped cannot bring the jewel
    // back on the next load.
    std::erase_if(_savegame.Inventory, [&](const auto& each) { return each.InstanceId == instanceId; });
    _inventory.Remove(instanceId);
    // What the sockets hold changes only with a worn jewel, and a bulk merge removes thousands that are not.
    if (wasWorn)
        MarkEquipped();
}

} // namespace brackwold
