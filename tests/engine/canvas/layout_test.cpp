/*
 * Checks where the layout puts widgets, and that it works again only where a change requires it.
 * Tests build a CanvasStage from markup and read places as screen pixels from the top-left corner.
 * Two widgets defined here make the work visible: one counts its measurements, the other exposes
 * the stamp of its layout. The later tests change sizes, parents, tweens or the screen and then
 * read places again, often without running a frame in between.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_adjuster.h"
#include "engine/canvas/containers.h"
#include "engine/canvas/layout_trust.h"
#include "engine/scene/node_tweens.h"
#include "tests/engine/canvas/canvas_fixture.h"

namespace brackwold {

/// Stands in for text: one line of 50 units' height, which wraps anywhere.
class Wrapping : public Widget {
public:
    float Length = 0;
    int TimesMeasured = 0;
    // Lists Length so that the markup below can set it as an attribute; the counter is left out.
    COMPONENT(Wrapping, Length);

private:
    Vec2 MeasureContent(float maxWidth) override {
        ++TimesMeasured;
        // Length 250 in a width of 100 gives ceil(2.5) = 3 lines, so 100 by 150. Even a length of
        // 0 keeps one line's height.
        return {std::min(Length, maxWidth), 50 * std::max(std::ceil(Length / maxWidth), 1.0f)};
    }
};

/// A column that tells how often it placed its children.
class StampedColumn : public Column {
public:
    using Widget::LayoutStamp;
    COMPONENT(StampedColumn);
};

namespace {

// The painter trusts the layout that it laid out, but a change while it draws still moves what that change moves.
TEST(Layout, ATrustedLayoutEndsWithTheFirstChange) {
    CanvasStage stage(R"(<Column anchor="top-left" width="440">
                           <Widget name="first" height="100"/><Widget name="second" height="30"/>
                         </Column>)");
    EXPECT_EQ(stage.Place("second"), "0,100 440x30");
    // The place was read just before, so the layout is settled when the trust begins.
    const TrustedLayout trusted(LayoutChanges());
    EXPECT_TRUE(TrustedLayout::Holds());
    stage.Get("first").SetHeight(300);
    EXPECT_FALSE(TrustedLayout::Holds());
    // Read while the trusting object is still alive: the new height of 300 must count although its
    // scope has not ended.
    EXPECT_EQ(stage.Place("second"), "0,300 440x30");
}

// Tracing the first column: padding leaves 440 - 40 = 400, so length 1000 wraps to 3 lines of 50.
// With the gap of 10, the 30 below and 40 of padding this makes 230; the inactive and the ignoring
// widget add nothing. In the growing column, 1920 - 100 - 20 leaves 1800, shared 1 to 2, so "it"
// gets 1200 and starts at 100 + 10 + 600 + 10 = 720.
TEST(Layout, PlacesWidgets) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Widget name="it" size="200,100"/>)", "440,910 200x100"},
        {R"(<Widget name="it" size="200,100" anchor="top-left" margin="10,20" pivot="1,0"/>)", "10,20 200x100"},
        {R"(<Widget name="it" height="100" anchor="fill-bottom" margin="1,2,3,4" offset="0,50"/>)", "1,1766 1076x100"},
        {R"(<Widget name="it" anchor="fill" maxSize="500,0"/>)", "290,0 500x1920"},
        {R"(<Widget name="it" size="20" at="0.25,1"/>)", "260,-10 20x20"},
        {R"(<Column name="it" anchor="top-left" width="440" padding="20" gap="10">
              <Wrapping length="1000"/> <Widget size="900" active="false"/> <Widget size="900" ignoreLayout="true"/>
              <Widget height="30"/>
            </Column>)",
         "0,0 440x230"},
        {R"(<Column anchor="fill" gap="10"><Widget height="100"/><Spacer/><Widget name="it" grow="2"/></Column>)",
         "0,720 1080x1200"},
        {R"(<Column anchor="fill" align="bottom-right"><Widget name="it" size="80"/><Widget size="20"/></Column>)",
         "1000,1820 80x80"},
        {R"(<Row anchor="fill-top" gap="20"><Widget size="260,10"/><Wrapping name="it" grow="1" length="2000"/></Row>)",
         "280,0 800x150"},
        {R"(<Row anchor="fill-top"><Wrapping length="80"/><Wrapping name="it" length="1500"/></Row>)", "80,0 1000x100"},
        {R"(<Row anchor="fill-top" align="fill-x"><Widget size="80"/><Widget name="it" size="40"/></Row>)",
         "1040,20 40x40"},
        {R"(<Grid anchor="top-left" width="340" gap="20,10">
              <Widget size="100"/><Widget size="100"/><Widget size="100"/><Widget name="it"/>
            </Grid>)",
         "120,110 100x100"},
        {R"(<Grid anchor="fill-top" align="fill-top" columns="2"><Widget/><Wrapping name="it" length="600"/></Grid>)",
         "540,0 540x100"},
        {R"(<Flow anchor="top-left" align="top-left" width="300" gap="10">
              <Widget size="200,40"/><Widget size="95,20"/><Widget name="it" size="50,20"/>
            </Flow>)",
         "105,50 50x20"},
        {R"(<Row anchor="top-left"><Node><Widget size="70"/></Node><Widget name="it" size="70"/></Row>)", "70,0 70x70"},
        {R"(<Row size="100,60"><Wrapping name="it" length="300"/></Row>)", "490,930 100x60"},
        {R"(<Widget size="100"><Wrapping name="it" length="300" ignoreLayout="true"/></Widget>)", "390,935 300x50"},
        {R"(<Column anchor="top-left" width="100" maxSize="0,500">
              <Wrapping length="100"/><ScrollView name="it"><Widget height="9000"/></ScrollView><Widget height="30"/>
            </Column>)",
         "0,50 100x420"},
    };
    // Each case has its own stage, which lasts until its place has been read and checks on its way
    // out that nothing was logged as an error.
    for (const auto& [content, expected] : cases)
        EXPECT_EQ(CanvasStage(content).Place("it"), expected) << content;
}

TEST(Layout, FollowsChangesAndRestsOtherwise) {
    CanvasStage stage(R"(<Column anchor="top-left" width="100">
                           <Wrapping name="text" length="100"/> <Widget name="a" height="10"/>
                           <Widget name="b" height="20"/>
                         </Column>)");
    Wrapping& text = stage.Get<Wrapping>("text");
    // Forgets the measurements of the first layout, so the count below covers just the idle time
    // and the change to "a".
    text.TimesMeasured = 0;
    stage.Host.Advance(0.1f);
    stage.Get("a").SetHeight(30);
    // The text's 50 plus the new 30 puts "b" at 80, and the text's size is reused without
    // measuring it again.
    EXPECT_EQ(stage.Place("b"), "0,80 100x20");
    EXPECT_EQ(text.TimesMeasured, 0);

    text.SetActive(false);
    EXPECT_EQ(stage.Place("b"), "0,30 100x20");
    text.Length = 250;
    // Length is a plain field, so the layout learns of a new value through this call.
    text.InvalidateLayout();
    EXPECT_EQ(text.Height(), 150) << "a hidden widget can be measured";
    text.SetActive(true);
    stage.Get("a").GetNode().SetAsLastSibling();
    // With "a" moved to the end, "b" follows the text directly, at 150.
    EXPECT_EQ(stage.Place("b"), "0,150 100x20");
    text.DestroyNode();
    stage.Host.RunFrame();
    EXPECT_EQ(stage.Place("b"), "0,0 100x20");
}

// A tile of set size, or a badge that takes no room, keeps a change of its content to itself: the long list around
// it is not placed anew, as it would be each second for every ticking timer in it.
TEST(Layout, KeepsAChangeWithinASetSizeOrAFloatingWidget) {
    CanvasStage stage(R"(<StampedColumn name="list" anchor="top-left" width="400">
                           <Widget height="50"/>
                           <Widget name="tile" size="400,200">
                             <Wrapping name="inside" length="100" anchor="top-left"/>
                           </Widget>
                           <Widget>
                             <Wrapping name="badge" length="50" ignoreLayout="true" anchor="top-right"/>
                           </Widget>
                           <Widget name="last" height="10"/>
                         </StampedColumn>)");
    const auto& list = stage.Get<StampedColumn>("list");
    // Taken once the stage has run a frame; an unchanged stamp later means that the list did not
    // place its children again.
    const std::uint32_t placed = list.LayoutStamp();
    auto& inside = stage.Get<Wrapping>("inside");
    auto& badge = stage.Get<Wrapping>("badge");
    inside.Length = 250;
    inside.InvalidateLayout();
    badge.Length = 300;
    badge.InvalidateLayout();
    stage.Host.RunFrame();
    EXPECT_EQ(stage.Place("inside"), "0,50 250x50");
    EXPECT_EQ(stage.Place("badge"), "100,250 300x50");
    EXPECT_EQ(stage.Place("last"), "0,250 400x10");
    // Both inner widgets grew and moved, yet the list kept its stamp: the tile's height is set,
    // and the badge takes no room in its parent.
    EXPECT_EQ(list.LayoutStamp(), placed);

    // Once it takes room, what follows it moves with its content.
    badge.SetIgnoresLayout(false);
    // The badge's one line of 50 now pushes "last" from 250 to 300. At length 900 in a width of
    // 400 it needs 3 lines, so 150, and "last" goes to 400.
    EXPECT_EQ(stage.Place("last"), "0,300 400x10");
    badge.Length = 900;
    badge.InvalidateLayout();
    EXPECT_EQ(stage.Place("last"), "0,400 400x10");
    EXPECT_NE(list.LayoutStamp(), placed);
}

TEST(Layout, KeepsOffsetsThroughRelayoutCloningAndReparenting) {
    CanvasStage stage(R"(<Column name="list" anchor="top-left">
                           <Widget name="first" size="100"/> <Widget name="it" size="100" offset="5,0"/>
                         </Column>
                         <Row name="other" anchor="bottom-left"/>)");
    Widget& it = stage.Get("it");
    // Moving a laid-out widget by hand adds to its offset: 5 + 30 = 35, which then survives the
    // sibling's new height.
    it.SetLocalPosition(it.LocalPosition() + Vec2{30, 0});
    stage.Get("first").SetHeight(200);
    EXPECT_EQ(stage.Place("it"), "35,200 100x100");

    it.GetNode().Clone(&stage.Get("list").GetNode()).SetName("copy");
    EXPECT_EQ(stage.Place("copy"), "35,300 100x100");

    // Clears the 35 first, so the places below come from the new parents alone.
    it.SetOffset({});
    it.GetNode().SetParent(&stage.Get("other").GetNode(), true);
    EXPECT_EQ(stage.Place("it"), "0,1820 100x100");
    // Comes back as the last child, behind "first" with 200 and the copy with 100, so at 300.
    it.GetNode().SetParent(&stage.Get("list").GetNode());
    EXPECT_EQ(stage.Place("it"), "0,300 100x100");
}

TEST(Layout, IsNotFoughtByTweens) {
    CanvasStage stage(R"(<Column name="list" anchor="top-left" width="100">
                           <Widget name="first" height="100"/> <Widget name="it" height="100"/>
                         </Column>)");
    // The stage pauses time when it is built, and the tweens need it to run.
    FrameLoop::Current().SetTimeScale(1);
    PunchPosition(stage.Get("it").GetNode(), {40, 0}, 0.5f);
    stage.Host.Advance(0.2f);
    // The layout moves the widget in the middle of its punch. When the tween ends, the widget must
    // rest at its new place of 300, not at the 100 where the punch began.
    stage.Get("first").SetHeight(300);
    stage.Host.Advance(1);
    EXPECT_EQ(stage.Place("it"), "0,300 100x100");

    Node& late = stage.Host.PersistentScene().CreateNode("late");
    late.Add<Widget>().SetHeight(50);
    late.SetParent(&stage.Get("list").GetNode(), true);
    TweenLocalMoveX(late, 200, 0.5f);
    stage.Host.Advance(1);
    // The tween decides x and the column still decides y: 300 + 100 = 400.
    EXPECT_EQ(stage.Place("late"), "200,400 100x50");
}

TEST(CanvasAdjuster, KeepsTheWidthOnTallScreensAndAvoidsNotches) {
    CanvasStage stage(R"(<Widget name="a" anchor="fill" with="SafeAreaRectSettings"/>
                         <Widget name="b" anchor="fill" with="SafeAreaRectSettings" adjustBottom="false"
                                 extraPadding="10,-4,-10,0"/>)");
    CanvasAdjuster& adjuster = stage.Root.Add<CanvasAdjuster>();
    const std::pair<Vec2, Vec2> screensAndCanvases[] = {
        {{1536, 2048}, {1440, 1920}}, {{1170, 2532}, {1080, 2337.23f}}, {{1080, 2400}, {1080, 2400}}};
    // The first screen is wider than 9 to 16, so the height stays 1920 and the width grows to
    // 1440. The other two are taller, so the width stays 1080: 2532 * 1080 / 1170 is about
    // 2337.23.
    for (const auto& [screen, canvas] : screensAndCanvases) {
        stage.Display.Resize(screen);
        stage.Host.RunFrame();
        EXPECT_LT(Distance(adjuster.GetCanvas().Size(), canvas), 0.01f) << screen.X;
    }
    // From the last screen of the loop: 2400 / 1920.
    EXPECT_FLOAT_EQ(adjuster.IncreaseFactor(), 1.25f);

    // Y runs upwards here, so the area leaves 40 free at the bottom and 2400 - 2304 = 96 at the
    // top.
    stage.Display.SetSafeArea(Rect{{0, 40}, {1080, 2304}});
    stage.Host.RunFrame();
    EXPECT_EQ(stage.Place("a"), "0,96 1080x2264");
    // The extra padding moves edges along the axes: left by 10, top down by 4 to 100, right back
    // by 10. Without the bottom adjustment the widget reaches the screen's lower edge, so its
    // height is 2300.
    EXPECT_EQ(stage.Place("b"), "10,100 1060x2300");
}

} // namespace

} // namespace brackwold
