/*
 * Puts reactive wrappers over the load-out savegame's own fields, so that readers can watch what
 * the save methods change. The equipment, jewel and hero sections are const here and serve as
 * sources for a snapshot. Neither saving nor deleting a slot looks at the purchased count.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/loadouts/i_loadout_model.h"

namespace brackwold {

struct EquipmentSavegame;
struct HeroPoolSavegame;

/// The "LoadOut" section. A snapshot copies the equipment, jewel and hero sections as they stand, and shares nothing
/// with them.
class LoadOutPersistence final : public ILoadOutPersistence {
public:
    const ReactiveCollection<brackwold::LoadOutSlot>& LoadOutSlot() const override { return _slots; }
    const ReactiveProperty<int>& PurchasedSlotCount() const override { return _purchased; }
    void SaveLoadOutSlot(int slotIndex, const std::string& loadOutName) override;
    // Only raises the count; nothing is paid or checked here.
    void PurchaseSlot() override { _purchased.Set(_purchased.Value() + 1); }
    void DeleteLoadOutSlot(int slotIndex) override { _slots.RemoveAt(slotIndex); }
    void RenameSlot(int slotIndex, const std::string& newName) override;
    brackwold::LoadOutSlot GetLoadOutSlot() const override;
    void ReplaceEquipment(const std::vector<std::string>& equipmentDestroyed, const std::string& newEquipment) override;

private:
    LoadOutSavegame& _savegame = Inject();
    const EquipmentSavegame& _equipment = Inject();
    const JewelsSavegame& _jewels = Inject();
    const HeroPoolSavegame& _heroes = Inject();
    // Built over a field of _savegame, so it has to be declared after it: members are initialised
    // in declaration order.
    ReactiveCollectionWrapper<brackwold::LoadOutSlot> _slots{_savegame.LoadOutSlots};
    ReactivePropertyWrapper<int> _purchased{_savegame.PurchasedLoadOutSlots};
};

} // namespace brackwold
