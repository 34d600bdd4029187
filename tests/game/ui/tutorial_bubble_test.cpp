/*
 * Checks that a tutorial bubble stays on the screen, off the target that it points at and off
 * other things shown. The first tests give PlaceBubble and TailAlongEdge plain rectangles, so they
 * check the arithmetic of the placement without an interface. The later ones build templates in an
 * InterfaceStage, run a few frames and then read where the live bubbles stand.
 */
#include "engine/canvas/canvas.h"
#include "game/ui/widgets/bubble_placement.h"
#include "game/ui/widgets/tutorial_bubble.h"
#include "tests/game/ui/panel_fixture.h"

namespace brackwold {

namespace {

// The origin is the middle of the screen and Y grows upward, so a target from Y 860 to 960 touches
// the top edge.
constexpr Rect Screen{{-540, -960}, {540, 960}};
constexpr Vec2 Bubble{300, 100};

// Cutting a rectangle to an outer one leaves it unchanged only if it lay within it. A bubble flush
// with the screen's edge still counts as inside.
bool IsInside(const Rect& inner, const Rect& outer) {
    return inner.Intersection(outer) == inner;
}

struct PlacementCase {
    std::string_view Name;
    Rect Target;
    BubbleSide Expected;
};

TEST(BubblePlacementTest, StandsBesideItsTargetOnTheScreenWhereverTheTargetIs) {
    // Each target leaves too little room on some sides. In the top corner, a bubble 300 wide
    // centred on the target's middle, 480, would reach 630, so it must slide at least 90 to the
    // left. The left column leaves nothing above or below it, but 840 units to its right.
    const PlacementCase cases[] = {
        {"in the middle, above it", Rect::FromCenter({}, {200, 100}), BubbleSide::Above},
        {"at the top edge, below it", {{-100, 860}, {100, 960}}, BubbleSide::Below},
        {"in a top corner, below it and slid onto the screen", {{420, 840}, {540, 960}}, BubbleSide::Below},
        {"a bar as wide as the screen at the bottom", {{-540, -960}, {540, -700}}, BubbleSide::Above},
        {"a column as high as the screen, beside it", {{-540, -960}, {-300, 960}}, BubbleSide::Right},
        {"a column at the right edge", {{300, -960}, {540, 960}}, BubbleSide::Left},
    };
    for (const PlacementCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const BubblePlace place = PlaceBubble(Bubble, {.Screen = Screen, .Target = test.Target, .Gap = 64, .Bob = 20});
        EXPECT_EQ(place.Side, test.Expected);
        EXPECT_FALSE(place.Bubble.Overlaps(test.Target));
        EXPECT_TRUE(IsInside(place.Bubble, Screen));
        // The bubble may be moved to fit, but not shrunk.
        EXPECT_EQ(place.Bubble.Size(), Bubble);
    }
}

TEST(BubblePlacementTest, TakesTheSideThatHidesLeastOfWhatElseIsShown) {
    // With a gap of 64, a bubble above would span Y 124 to 224 and meet the button, which starts
    // at 140. One below would span -224 to -124 and meet the text, which ends at -100. Left is as
    // clear as right, so the expected side also fixes which of the two is preferred.
    const Rect target = Rect::FromCenter({}, {200, 120});
    const Rect buttonAbove = Rect::FromCenter({0, 200}, {400, 120});
    const Rect textBelow = Rect::FromCenter({0, -200}, {900, 200});
    const Rect shown[] = {buttonAbove, textBelow};

    const BubbleRoom room{.Screen = Screen, .Target = target, .Gap = 64, .Bob = 20, .KeepClear = shown};
    const BubblePlace place = PlaceBubble(Bubble, room);
    EXPECT_EQ(place.Side, BubbleSide::Right);
    EXPECT_FALSE(place.Bubble.Overlaps(buttonAbove));
    EXPECT_FALSE(place.Bubble.Overlaps(textBelow));

    // The tail points at the target's middle, or as near to it as the bubble's corners allow.
    EXPECT_FLOAT_EQ(TailAlongEdge(place, target, 56), 0);
    const BubblePlace corner = PlaceBubble(Bubble, {.Screen = Screen, .Target = {{440, 860}, {540, 960}}, .Gap = 64});
    // The target's middle is at X 490. The bubble ends at 540 at most, so a tail kept 56 from its
    // corner reaches no further than 484 and stops there.
    EXPECT_FLOAT_EQ(TailAlongEdge(corner, {{440, 860}, {540, 960}}, 56), corner.Bubble.Max.X - 56);
}

// A caption over a button at the bottom of the screen stands where the tail would cross: the bubble stands past it.
TEST(BubblePlacementTest, KeepsTheTailOffACaptionInTheGap) {
    // The usual gap would put the bubble's lower edge at -716, already above the caption's top at
    // -730, so only the tail would cross the caption. The bubble must rise to -666 for the whole
    // gap to lie above the caption.
    const Rect button{{-200, -900}, {200, -780}};
    const Rect caption{{-500, -770}, {500, -730}};
    const Rect shown[] = {caption};
    const BubblePlace place =
        PlaceBubble(Bubble, {.Screen = Screen, .Target = button, .Gap = 64, .Bob = 20, .KeepClear = shown});
    EXPECT_EQ(place.Side, BubbleSide::Above);
    EXPECT_FLOAT_EQ(place.Bubble.Min.Y, caption.Max.Y + 64);
}

TEST(TutorialBubbleTest, ABubbleInATemplateKeepsOffTheButtonItPointsAtAndTheOneAboveIt) {
    InterfaceStage stage({{"templates/stage.xml", R"(<Canvas>
        <ui.button name="other" label.text="Details" width="600" anchor="top" margin="0,700,0,0"/>
        <ui.button name="target" label.text="Unlock" width="600" anchor="top" margin="0,880,0,0">
          <Widget ignoreLayout="true" anchor="fill"><ui.tutorial_bubble label.text="Tap here!"/></Widget>
        </ui.button>
        <ui.button name="corner" label.text="Go" anchor="top-right">
          <Widget ignoreLayout="true" anchor="fill"><ui.tutorial_bubble label.text="And here, by the edge"/></Widget>
        </ui.button>
      </Canvas>)"}});
    Node& top = stage.Show("stage");
    for (int frame = 0; frame < 3; ++frame)
        stage.Host.RunFrame();

    const Rect screen = top.Require<Canvas>().WorldRect();
    const Rect other = Widget::Of(*top.Find("other")).WorldRect();
    for (const TutorialBubble* bubble : top.GetAllInChildren<TutorialBubble>()) {
        // The bubble's node lies in a filling widget, and that in the button, so two steps up give
        // the button's name for the trace.
        SCOPED_TRACE(bubble->GetNode().Parent()->Parent()->Name());
        EXPECT_FALSE(bubble->BubbleRect().Overlaps(bubble->TargetRect()));
        EXPECT_FALSE(bubble->BubbleRect().Overlaps(other));
        EXPECT_TRUE(IsInside(bubble->BubbleRect(), screen));
    }
}

// A pooled tile is built away from any canvas and put into a list later; its bubble must still leave the list's
// scroll view, or the view's edge cuts it off.
TEST(TutorialBubbleTest, ABubbleBuiltAwayFromTheCanvasLeavesTheScrollViewItIsPutInto) {
    InterfaceStage stage({{"templates/list.xml", R"(<Canvas>
          <ScrollView name="scroll" width="600" height="600"><Column name="content"/></ScrollView>
        </Canvas>)"},
                          {"templates/tile.xml", R"(<ui.button label.text="Ring" width="200">
          <Widget ignoreLayout="true" anchor="fill"><ui.tutorial_bubble label.text="Tap to equip"/></Widget>
        </ui.button>)"}});
    Node& list = stage.Show("list");
    Node& tile = stage.Show("tile");
    // The tile's template has no canvas, so its bubble already exists when the tile first comes
    // under one. Showing the tile before moving it is what this test is about; the frames must
    // follow the move.
    tile.SetParent(list.Find("content"));
    for (int frame = 0; frame < 3; ++frame)
        stage.Host.RunFrame();

    const TutorialBubble* bubble = list.GetInChildren<TutorialBubble>();
    ASSERT_NE(bubble, nullptr);
    EXPECT_TRUE(bubble->IsShowing());
    // The search above starts at the list's root, so the bubble has left the scroll view but still
    // belongs to the list's tree.
    EXPECT_FALSE(bubble->GetNode().IsInside(*list.Find("scroll")));
}

} // namespace

} // namespace brackwold
