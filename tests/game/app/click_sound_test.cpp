#include "tests/game/game_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brackwold {
namespace {

// A control's click waits two frames to make way for the sound of what the tap did. These are the taps after which
// those frames are not the usual ones: the control, its panel or its whole scene is gone by then.
class ClickSoundTest : public GameTest {
protected:
    /// What the last tap started, once its click has had the frames in which it waits.
    std::vector<std::string> Heard() {
        Step(2);
        return SoundsSinceTap();
    }
    bool Clicked() {
        const std::vector<std::string> heard = Heard();
        return std::ranges::find(heard, "button_default") != heard.end();
    }
};

TEST_F(ClickSoundTest, ATapThatClosesItsPanelClicksAndSoDoesTheNext) {
    Play("tap settingsButton \n wait 1");
    EXPECT_TRUE(Clicked());
    Play("tap closeButton");
    EXPECT_TRUE(Clicked()) << "the button is gone with its panel";
    Play("until-gone closeButton \n tap settingsButton");
    EXPECT_TRUE(Clicked());
}

TEST_F(ClickSoundTest, ATapThatLeavesTheSceneLeavesTheNextOneHeard) {
    Play("currency Energy 30 \n tap playButton");
    Heard();
    Play("until pauseButton \n autoplay 8 \n tap pauseButton");
    EXPECT_TRUE(Clicked()) << "a tap in the middle of a run is heard over the run's own sounds";
    Play("tap Give up \n tap confirmButton");
    Heard();
    Play("until playButton \n tap settingsButton");
    EXPECT_TRUE(Clicked());
}

} // namespace
} // namespace brackwold
