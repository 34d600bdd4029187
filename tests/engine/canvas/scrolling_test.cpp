/*
 * Plays fingers, wheel turns and code against scroll views and page scrollers built from XML, and
 * checks where the content ends up. Drag and Tap act at points of the screen, and Listen writes
 * what an event reports into a log that TakeHeard hands over and empties. Since motion goes on
 * after the finger lifts, time is run on before a resting place is checked.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_painter.h"
#include "engine/canvas/page_scroller.h"
#include "engine/render/draw_list.h"
#include "tests/engine/canvas/canvas_fixture.h"

#include <tuple>

namespace brackwold {
namespace {

constexpr Vec2 ScreenMiddle = ReferenceResolution / 2;
// The content is 2000 + 200 + 1800 = 4000 high in a window of 1000, so the view scrolls from 0 to
// 3000.
constexpr const char* List = R"(<ScrollView name="view" size="600,1000">
                                  <Column>
                                    <Button name="top" height="2000"/> <Widget name="middle" height="200"/>
                                    <Widget name="end" height="1800"/>
                                  </Column>
                                </ScrollView>)";

TEST(ScrollView, TakesADragFromAButtonAndCoasts) {
    CanvasStage stage(List);
    ScrollView& view = stage.Get<ScrollView>("view");
    stage.Listen(stage.Get<Button>("top").OnClicked(), "click");

    // Ten units still count as a click and leave the view where it was: the next drag of 200 ends
    // at 200, not 210.
    stage.Drag(ScreenMiddle, {0, 10}, 2);
    EXPECT_EQ(stage.TakeHeard(), "click");
    stage.Drag(ScreenMiddle, {0, 200}, 10, 0.5f);
    stage.Host.Advance(1);
    EXPECT_NEAR(view.Scrolled(), 200, 1) << "a finger that rested leaves no momentum";

    stage.Drag(ScreenMiddle, {0, 200}, 5);
    stage.Host.Advance(0.1f);
    // The two longer drags account for 400, so more than 500 here means that the view coasted. The
    // tap is spent on stopping it, and the button beneath hears no click.
    stage.Tap(ScreenMiddle);
    const float caughtAt = view.Scrolled();
    stage.Host.Advance(1);
    EXPECT_GT(caughtAt, 500);
    EXPECT_EQ(view.Scrolled(), caughtAt);
    EXPECT_EQ(stage.TakeHeard(), "");
}

TEST(ScrollView, ResistsBeyondItsEndsAndSpringsBack) {
    CanvasStage stage(List);
    ScrollView& view = stage.Get<ScrollView>("view");
    stage.Drag(ScreenMiddle, {0, -400}, 10, 0.5f);
    EXPECT_THAT(view.Scrolled(), testing::AllOf(testing::Lt(-100), testing::Gt(-250)));
    stage.Host.Advance(1);
    EXPECT_EQ(view.Scrolled(), 0);

    // Normalized positions count from the far end: 0 is 4000 - 1000 = 3000 scrolled.
    view.SetNormalizedPosition(0);
    EXPECT_EQ(view.Scrolled(), 3000);
    // Without the last 1800 the content is 2200 high, so the view has to come back to 2200 - 1000
    // = 1200.
    stage.Get("end").SetActive(false);
    stage.Host.Advance(1);
    EXPECT_EQ(view.Scrolled(), 1200);
}

TEST(ScrollView, ObeysTheWheelAndCodeAndReportsOnceAFrame) {
    CanvasStage stage(List);
    ScrollView& view = stage.Get<ScrollView>("view");
    stage.Controls.TurnWheel(ScreenMiddle, {0, -1});
    stage.Controls.TurnWheel(ScreenMiddle, {0, -1});
    stage.Host.Advance(1);
    EXPECT_EQ(view.Scrolled(), 440);

    // The target must come out right even while the root is scaled to zero. The widget's centre
    // lies at 2000 + 100 = 2100, so the view scrolls to 2100 - 500 = 1600.
    stage.Root.SetLocalScale(0);
    view.ScrollTo(stage.Get("middle"));
    stage.Root.SetLocalScale(1);
    EXPECT_EQ(stage.Middle("middle"), ScreenMiddle);

    stage.Listen(view.OnScrolled(), "at");
    // 750 of 3000 gives 1 - 0.25 = 0.75. No frame runs between the ScrollTo above and this move,
    // and one report comes, with the latest place.
    view.Content().SetOffset({0, 750});
    stage.Host.Advance(1);
    EXPECT_EQ(stage.TakeHeard(), "at 0.75");
}

TEST(PageScroller, RestsOnAPageInsideAVerticalList) {
    CanvasStage stage(R"(<ScrollView name="list" anchor="fill">
                           <Column height="4000">
                             <PageScroller name="pages" height="1500">
                               <Row gap="100">
                                 <Widget name="a" size="400"/><Widget name="b" size="400"/><Widget name="c" size="400"/>
                               </Row>
                             </PageScroller>
                           </Column>
                         </ScrollView>)");
    PageScroller& pages = stage.Get<PageScroller>("pages");
    stage.Listen(pages.OnPageSelecting(), "select");
    // Packs both page numbers into one: 12 means that page 1 is centred after page 2.
    stage.Listen(pages.OnPageCentered().Map([](PageChange change) { return change.Centered * 10 + change.Previous; }),
                 "centre");
    const auto swipe = [&](Vec2 by, int frames, float restSeconds) {
        stage.Drag(ScreenMiddle, by, frames, restSeconds);
        stage.Host.Advance(1);
        return stage.TakeHeard();
    };
    EXPECT_EQ(stage.Middle("a").X, ScreenMiddle.X);
    // Pages lie 400 + 100 = 500 apart. A slow swipe of 200 is less than half of that and falls
    // back; the same way in two frames without a rest turns the page.
    EXPECT_EQ(swipe({-200, 0}, 10, 0.5f), "select 0");
    EXPECT_EQ(swipe({-200, 0}, 2, 0), "select 1, centre 10");
    EXPECT_EQ(stage.Middle("b").X, ScreenMiddle.X);
    EXPECT_EQ(pages.PageDistance(0), -1);

    // An upright swipe that starts on the pages moves the list around them.
    EXPECT_EQ(swipe({0, 100}, 10, 0.5f), "");
    EXPECT_NEAR(stage.Get<ScrollView>("list").Scrolled(), 100, 1);

    ScrollIntoView(stage.Get("a"));
    stage.Host.Advance(1);
    EXPECT_EQ(stage.TakeHeard(), "select 0, centre 1");

    // Page 9 is past the end and becomes the last one, 2. Once that page is hidden, page 1 is
    // centred without being reported as selected.
    pages.GoToPage(9, false);
    stage.Get("c").SetActive(false);
    stage.Host.Advance(1);
    EXPECT_EQ(stage.TakeHeard(), "select 2, centre 20, centre 12");
    EXPECT_EQ(stage.Middle("b").X, ScreenMiddle.X);
}

TEST(PageScroller, TurnsOnePageFromWhereALongSwipeBegan) {
    CanvasStage stage(R"(<PageScroller name="pages" anchor="fill">
                           <Row gap="100">
                             <Widget size="400"/><Widget size="400"/><Widget size="400"/><Widget size="400"/>
                           </Row>
                         </PageScroller>)");
    PageScroller& pages = stage.Get<PageScroller>("pages");
    stage.Listen(pages.OnPageSelecting(), "select");
    // Pages lie 500 apart: each swipe lets go more than a page and a half from where it began.
    for (const auto& [by, frames, restSeconds, selected] : {std::tuple{Vec2{-800, 0}, 10, 0.5f, "select 1"},
                                                            {Vec2{-900, 0}, 3, 0.0f, "select 2"},
                                                            {Vec2{800, 0}, 3, 0.0f, "select 1"}}) {
        // The path is centred on the screen's middle. 800 / 500 = 1.6 pages would round to two,
        // yet the swipe turns one.
        stage.Drag(ScreenMiddle - by / 2, by, frames, restSeconds);
        stage.Host.Advance(1);
        EXPECT_EQ(stage.TakeHeard(), selected) << by.X;
    }
}

TEST(ScrollView, DrawsOnlyWhatItsWindowShows) {
    // Thirty rows of 200 in a window of 1000; a bar stands beyond its small parent, outside any clip.
    std::string rows;
    for (int row = 0; row < 30; ++row)
        rows += R"(<Solid color="#ffffff" height="200"><Solid color="#000000" size="20"/></Solid>)";
    CanvasStage stage(R"(<ScrollView name="view" size="600,1000" anchor="top"><Column>)" + rows +
                      R"(</Column></ScrollView><Widget size="10" anchor="bottom-left">
                           <Solid color="#ff0000" size="100" ignoreLayout="true" offset="400,400"/></Widget>)");
    const auto quadsDrawn = [&] {
        DrawList list;
        list.SetView(Rect{}.Expanded(100000));
        stage.Root.Require<CanvasPainter>().Draw(list, {});
        return list.Quads().size();
    };
    const std::size_t atTop = quadsDrawn();
    EXPECT_LE(atTop, 2u * 6 + 1) << "five rows and a part, each with its mark, and the bar";
    EXPECT_GE(atTop, 2u * 5 + 1);
    // Half of 6000 - 1000 is 2500, which cuts row 12, counted from 0, at the top and row 17 at the
    // bottom.
    stage.Get<ScrollView>("view").SetNormalizedPosition(0.5f);
    stage.Host.RunFrame();
    EXPECT_LE(quadsDrawn(), atTop + 2) << "the middle costs what the top does, with a part of a row at each end";
}

} // namespace
} // namespace brackwold
