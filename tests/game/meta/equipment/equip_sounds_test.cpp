#include "engine/audio/audio_mixer.h"
#include "tests/game/game_fixture.h"

#include <string>

namespace brackwold {
namespace {

// Putting an item on or taking it off lands with the thud of an item put in its place, in place of the button's
// click: one tap, one sound. A jewel that is refused has only the click beside its toast.
class EquipSoundsTest : public GameTest {
protected:
    /// The voices that sound now, as "click thud".
    std::string Heard() const {
        const AudioMixer& mixer = Resolve<AudioMixer>();
        std::string heard;
        if (mixer.CountPlaying("button_default") > 0)
            heard += "click ";
        if (mixer.CountPlaying("chest_item_appear_1") > 0)
            heard += "thud ";
        return heard.empty() ? heard : heard.substr(0, heard.size() - 1);
    }
};

TEST_F(EquipSoundsTest, GearLandsWithOneThud) {
    Play("chapter 2 \n give Equipment/0/Epic \n tap equipmentButton \n tap tile0 \n wait 1 \n tap equipBtn");
    EXPECT_EQ(Heard(), "thud");
    Play("wait 1 \n tap armorSlot \n wait 1 \n tap equipBtn");
    EXPECT_EQ(Heard(), "thud");
}

TEST_F(EquipSoundsTest, AJewelLandsWithOneThudAndARefusalClicks) {
    Play("chapter 14 \n give Equipment/0/Mythic \n wear 0 Mythic \n give Jewels/Vulnerable 2 1 \n"
         "tap equipmentButton \n tap jewelButton \n tap orderByButton \n tap jewel_vulnerable_1 \n wait 1 \n"
         "tap equipBtn");
    EXPECT_EQ(Heard(), "thud");
    Play("until-gone equipBtn \n wait 1 \n tap jewel_vulnerable_1 \n wait 1 \n tap equipBtn");
    EXPECT_EQ(Heard(), "click");
}

} // namespace
} // namespace brackwold
