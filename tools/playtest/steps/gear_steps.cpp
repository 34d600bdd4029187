#include "game/meta/equipment/i_cheat_equipment_persistence.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// The developer's shortcuts: "all" gives two of every item at every rarity, "maxed" one of every item at the top
/// rarity with every slot at level 120, "none" nothing, each in place of what was owned.
void SetEquipment(Harness& game, CommandLine& words) {
    const std::string what = words.Take("all|maxed|none");
    auto& cheats = game.Resolve<ICheatEquipmentPersistence>();
    if (what == "all") {
        cheats.GetAllEquipment();
    } else if (what == "maxed") {
        cheats.GetAllEquipmentMaxed();
    } else if (what == "none") {
        auto& equipment = game.Resolve<IEquipmentModel>();
        std::vector<std::string> owned;
        for (const auto& [id, item] : equipment.Inventory())
            owned.push_back(id);
        for (const std::string& id : owned)
            equipment.RemoveItem(id);
    } else {
        throw UsageError("equipment takes all, maxed or none, not " + what);
    }
}

/// Puts on the first item of the inventory that has that equipment id and rarity.
void Wear(Harness& game, CommandLine& words) {
    const int equipmentId = words.TakeNumber<int>("ID");
    const std::string rarity = words.Take("RARITY");
    auto& equipment = game.Resolve<IEquipmentModel>();
    for (const auto& [id, item] : equipment.Inventory()) {
        if (item->EquipmentId() == equipmentId && EnumName(item->Rarity()) == rarity) {
            equipment.EquipItem(*item);
            return;
        }
    }
    throw PlaytestFailure(fmt::format("The player owns no {} of rarity {}", equipmentId, rarity));
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"equipment", "all|maxed|none", "replaces the inventory: every item at every rarity, or maxed out",
          SetEquipment}),
    Step({"wear", "ID RARITY", "puts on an owned item: wear 0 Epic", Wear}),
};

} // namespace
} // namespace brackwold
