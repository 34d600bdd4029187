#include "engine/canvas/widget.h"
#include "engine/input/screen.h"
#include "game/ui/messages/i_generic_message_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

/// The game on a screen of another shape than the one that it is laid out for.
class ScreenShapeTest : public GameTest {
protected:
    using GameTest::GameTest;

    Rect Place(std::string_view node) const {
        Node* found = Find(node);
        if (!found)
            throw PlaytestFailure(fmt::format("{} is not on the screen", node));
        return Widget::Of(*found).WorldRect();
    }
};

// A script's tap right after a reshape aims at the button's new place. It aimed at the old one, which the next frame's
// layout had moved, and missed: the settings stayed shut.
TEST_F(ScreenShapeTest, ATapRightAfterAReshapeFindsTheNewLayout) {
    Play("wait 1 \n screen 720x1600 \n tap settingsButton \n until languageButton \n wait 1 \n key back \n "
         "until-gone languageButton \n screen 1536x2048 \n tap settingsButton \n until languageButton");
}

/// A tall phone, with a notch at the top and a home bar at the bottom.
class NotchedPhoneTest : public ScreenShapeTest {
protected:
    NotchedPhoneTest() : ScreenShapeTest({.QuickStart = false, .Shape = ScreenShape::Parse("1080x2400", "100,60")}) {}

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

/// A tablet, wider than the phone that the game is laid out for.
class TabletTest : public ScreenShapeTest {
protected:
    TabletTest() : ScreenShapeTest({.Shape = ScreenShape::Parse("1536x2048")}) {}
};

// The shop's cards grew to the width of the screen while its rows of tiles kept theirs, and stood out past them.
TEST_F(TabletTest, TheShopsCardsKeepToTheWidthOfItsRowsOfTiles) {
    Play("tap shopButton \n until noAds \n wait 1");
    // The row of the day's free rewards, from its first tile to its last.
    float left = Place("coinsReward").Min.X;
    float right = Place("coinsReward").Max.X;
    for (const std::string_view tile : {"gemsReward", "keyReward"}) {
        left = std::min(left, Place(tile).Min.X);
        right = std::max(right, Place(tile).Max.X);
    }
    for (const std::string_view card : {"noAds", "specialTiles"}) {
        SCOPED_TRACE(card);
        EXPECT_NEAR(Place(card).Min.X, left, 1);
        EXPECT_NEAR(Place(card).Max.X, right, 1);
    }
}

// A full-screen panel's close button stood at the tablet's right edge, some 180 units past the content that it closes.
TEST_F(TabletTest, AFullScreenPanelsCloseButtonStandsBesideItsContentAsOnAPhone) {
    Play("tap shopButton \n until noAds \n wait 1");
    const auto beyondContent = [this] { return Place("closeButton").Max.X - Place("noAds").Max.X; };
    const float onTablet = beyondContent();
    SetScreen(ScreenShape{});
    Step(2);
    EXPECT_NEAR(onTablet, beyondContent(), 1);
}

// The realm's carousel kept to the page's phone width, so the cards beside the middle one, and their glows, were cut
// off in a hard line well inside the screen.
TEST_F(TabletTest, TheRealmsCardsRunOnToTheScreensEdges) {
    Play("tap areaButton \n until selectButton \n wait 1");
    const Rect screen = Resolve<Screen>().CanvasBounds();
    EXPECT_LE(Place("cards").Min.X, screen.Min.X);
    EXPECT_GE(Place("cards").Max.X, screen.Max.X);
}

// A talent's tooltip kept to the width of the layout, not to what the screen shows of it: on a tall phone, whose canvas
// draws its units smaller, it stood out past the screen's left edge, and on a tablet past the list that clips it.
TEST_F(TabletTest, ATalentsTooltipStaysWholeOnWideAndTallScreens) {
    Play("chapter 3 \n talent-offer-seen \n talents 60 \n tap talentsButton \n wait 1");
    const ScreenShape tablet = ScreenShape::Parse("1536x2048");
    for (const ScreenShape& shape : {tablet, ScreenShape::Parse("1080x2400", "100,60")}) {
        SetScreen(shape);
        Play("wait 1 \n tap Regeneration \n until speechBubble \n wait 0.5");
        const Rect bubble = Place("speechBubble");
        const Rect shown = Place("scroll").Intersection(Resolve<Screen>().CanvasBounds());
        EXPECT_GE(bubble.Min.X, shown.Min.X);
        EXPECT_LE(bubble.Max.X, shown.Max.X);
        Play("until-gone speechBubble");
    }
}

} // namespace

} // namespace brackwold
