#include "tests/game/game_fixture.h"

#include <string>
#include <vector>

namespace brackwold {
namespace {

using Clips = std::vector<std::string>;

// Putting an item on or taking it off lands with the thud of an item put in its place, in place of the button's
// click: one tap, one sound. A jewel that is refused has only the click beside its toast.
class EquipSoundsTest : public GameTest {
protected:
    /// What the last tap started, once its click has had the frame in which it waits.
    Clips Heard() {
        Step();
        return SoundsSinceTap();
    }
};

TEST_F(EquipSoundsTest, GearLandsWithOneThud) {
    Play("chapter 2 \n give Equipment/0/Epic \n tap equipmentButton \n tap tile0 \n wait 1 \n tap equipBtn");
    EXPECT_EQ(Heard(), Clips{"chest_item_appear_1"});
    Play("wait 1 \n tap armorSlot \n wait 1 \n tap equipBtn");
    EXPECT_EQ(Heard(), Clips{"chest_item_appear_1"});
}

TEST_F(EquipSoundsTest, AJewelLandsWithOneThudAndARefusalClicks) {
    Play("chapter 14 \n give Equipment/0/Mythic \n wear 0 Mythic \n give Jewels/Vulnerable 2 1 \n"
         "tap equipmentButton \n tap jewelButton \n tap orderByButton \n tap jewel_vulnerable_1 \n wait 1 \n"
         "tap equipBtn");
    EXPECT_EQ(Heard(), Clips{"chest_item_appear_1"});
    Play("until-gone equipBtn \n wait 1 \n tap jewel_vulnerable_1 \n wait 1 \n tap equipBtn");
    EXPECT_EQ(Heard(), Clips{"button_default"});
}

// A level bought is heard as the level-up's chime, and a level that cannot be bought as the click.
TEST_F(EquipSoundsTest, ALevelBoughtChimesAndARefusedOneClicks) {
    Play("chapter 2 \n give Equipment/0/Epic \n currency Coins 100000 \n currency EquipmentScrollsArmor 3 \n"
         "tap equipmentButton \n tap tile0 \n wait 1 \n tap levelUpBtn");
    EXPECT_EQ(Heard(), Clips{"level_up_1"});
    Play("currency Coins 0 \n wait 1 \n tap levelUpBtn");
    EXPECT_EQ(Heard(), Clips{"button_default"});
}

} // namespace
} // namespace brackwold
