/*
 * Stores load-outs as whole LoadOutSlot records. A change here builds or edits a copy and hands it
 * back through Set or Add, so the collection itself takes part in it. GetLoadOutSlot gathers the
 * current hero, equipment and jewels without a name, and SaveLoadOutSlot adds the name before
 * storing.
 */
#include "game/meta/loadouts/loadout_persistence.h"

#include "game/meta/equipment/equipment_savegame.h"
#include "game/run/player/heroes/hero_pool_savegame.h"

#include <algorithm>

namespace brackwold {

void LoadOutPersistence::SaveLoadOutSlot(int slotIndex, const std::string& loadOutName) {
    // An existing index is overwritten but keeps its stored name, and loadOutName goes unused. A
    // higher index appends: with 2 slots, index 5 becomes slot 2.
    if (slotIndex < _slots.Count()) {
        brackwold::LoadOutSlot snapshot = GetLoadOutSlot();
        snapshot.Name = _slots[slotIndex].Name;
        _slots.Set(slotIndex, std::move(snapshot));
        return;
    }
    brackwold::LoadOutSlot snapshot = GetLoadOutSlot();
    snapshot.Name = loadOutName;
    _slots.Add(std::move(snapshot));
}

void LoadOutPersistence::RenameSlot(int slotIndex, const std::string& newName) {
    brackwold::LoadOutSlot renamed = _slots[slotIndex];
    renamed.Name = newName;
    _slots.Set(slotIndex, std::move(renamed));
}

LoadOutSlot LoadOutPersistence::GetLoadOutSlot() const {
    return {
        .Name = {}, .HeroId = _heroes.SelectedHeroId, .Equipment = _equipment.EquippedItems, .Slots = _jewels.Slots};
}

void LoadOutPersistence::ReplaceEquipment(const std::vector<std::string>& equipmentDestroyed,
                                          const std::string& newEquipment) {
    for (int index = 0; index < _slots.Count(); ++index) {
        brackwold::LoadOutSlot changed = _slots[index];
        bool isChanged = false;
        for (auto& [type, id] : changed.Equipment) {
            if (std::ranges::find(equipmentDestroyed, id) != equipmentDestroyed.end()) {
                id = newEquipment;
                isChanged = true;
            }
        }
        // Only a slot that held a destroyed item is written back.
        if (isChanged)
            _slots.Set(index, std::move(changed));
    }
}

} // namespace brackwold
