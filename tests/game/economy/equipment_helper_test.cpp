/*
 * Checks on a catalogue of four hand-built items how equipment is picked for drops, put in place
 * of random items and listed as a set.
 */
#include "game/economy/equipment_helper.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

ItemData Piece(int id, int equipmentId, EquipmentRarity rarity) {
    return {id, {.ItemType = ItemType::Equipment, .EquipmentId = equipmentId, .EquipmentRarity = rarity}, {}, {}, {}};
}

TEST(EquipmentHelper, PicksByRarityAndLeavesOutWhatIsOwnedAsMythic) {
    const ItemData randomEpic{
        9, {.ItemType = ItemType::Other, .CustomItemType = CustomItemType::EpicEquipment}, {}, {}, {}};
    const ItemCatalog catalog({Piece(1, 1, EquipmentRarity::Rare), Piece(2, 1, EquipmentRarity::Epic),
                               Piece(3, 2, EquipmentRarity::Rare), randomEpic});

    // Items 1 and 2 are both equipment 1, which is left out, so item 3 remains.
    EXPECT_EQ(EquipmentHelper::GetPossibleRandomEquipmentDrop(catalog, std::vector{1}),
              std::vector{&catalog.GetItem(3)});
    // With both kinds left out nothing would remain, so all three pieces are offered again.
    EXPECT_EQ(EquipmentHelper::GetPossibleRandomEquipmentDrop(catalog, std::vector{1, 2}).size(), 3u);
    // Item 2 is the only epic piece, so the pick cannot vary; the amount 4 is kept.
    EXPECT_EQ(EquipmentHelper::ReplaceRandomItems(catalog, {9, 4}, 77), (ItemDto{2, 4}));
    EXPECT_EQ(EquipmentHelper::GetFullSet(catalog, EquipmentRarity::Rare, std::vector{2}), (ItemList{{3, 1}}));
}

} // namespace
} // namespace brackwold
