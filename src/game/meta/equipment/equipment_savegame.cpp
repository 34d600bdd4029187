#include "game/meta/equipment/equipment_savegame.h"

namespace brackwold {

EquipmentSavegame EquipmentSavegame::Create() {
    EquipmentSavegame savegame;
    // The order in which savegames have always listed the slots.
    for (const int slot : {5, 0, 3, 4, 2, 1})
        savegame.EquipmentLevel.SetValue(slot, 1);
    return savegame;
}

} // namespace brackwold
