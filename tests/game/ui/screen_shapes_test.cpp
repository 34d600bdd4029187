#include "engine/canvas/widget.h"
#include "engine/input/screen.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

/// A tall phone, with a notch at the top and a home bar at the bottom.
class NotchedPhoneTest : public GameTest {
protected:
    NotchedPhoneTest() : GameTest({.QuickStart = false, .Shape = ScreenShape::Parse("1080x2400", "100,60")}) {}

    Rect Place(std::string_view node) const {
        Node* found = Find(node);
        if (!found)
            throw PlaytestFailure(fmt::format("{} is not on the screen", node));
        return Widget::Of(*found).WorldRect();
    }

    bool IsOnScreen(std::string_view node) const {
        const Rect place = Place(node);
        return place.Intersection(Resolve<Screen>().CanvasBounds()) == place;
    }
};

// Canvases without the adjuster stay 1920 units high, and so only 864 wide on this screen: the loading screen's logo
// and the privacy card were cut at both sides, and a toast stood larger than the tabs and sank onto them.
TEST_F(NotchedPhoneTest, FitsTheLoadingScreenAndToastsToTheScreenAsTheMainScreenIs) {
    WaitUntil([this] { return Find("acceptButton"); }, "the privacy panel");
    for (const std::string_view node : {"logo", "gdprPanel/Image", "acceptButton"}) {
        SCOPED_TRACE(node);
        EXPECT_TRUE(IsOnScreen(node));
    }
    SetQuickStart(true);
    Restart();
    Play("until shopButton");

    Resolve<IGenericMessageService>().ShowToaster("Reach chapter 3 to unlock");
    Play("until panelRect \n wait 0.5");
    const Rect toast = Place("panelRect");
    const Rect bar = Place("bottomBar");
    EXPECT_GE(toast.Min.Y, bar.Max.Y);

    // Beside the tabs, the toast is as large as on the screen that the game is laid out for.
    const ScreenShape notched = ScreenShape::Parse("1080x2400", "100,60");
    SetScreen(ScreenShape{});
    Step(2);
    const float laidOut = Place("panelRect").Height() / Place("bottomBar").Height();
    SetScreen(notched);
    Step(2);
    EXPECT_NEAR(toast.Height() / bar.Height(), laidOut, 0.01f);
    EXPECT_NEAR(Place("panelRect").Height() / Place("bottomBar").Height(), laidOut, 0.01f);
}

} // namespace

} // namespace brackwold
