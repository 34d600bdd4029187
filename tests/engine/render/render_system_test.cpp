/*
 * Builds small scenes from template text and checks the draw list that comes of them, without
 * rendering pixels. Several tests place shapes at distinct x positions and read back the rounded
 * centres of the quads, so that one list of numbers shows both what was painted and in which
 * order. Between calls to Draw they change nodes and components, and each call builds a frame from
 * the state at that moment. Tests of trails and bolts run the engine's clock first.
 */
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/render/lightning_bolt.h"
#include "engine/render/motion_trail.h"
#include "engine/render/plain_shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/render/drawing_stage.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::ElementsAre;

std::vector<int> RoundedXs(const DrawList& list) {
    std::vector<int> xs;
    // Corners 0 and 2 lie opposite each other, so their mean is the centre whatever the quad's
    // size. The order is that of painting.
    for (const DrawQuad& quad : list.Quads())
        xs.push_back(RoundToInt((quad[0].Position.X + quad[2].Position.X) / 2));
    return xs;
}

TEST(RenderSystem, PaintsByLayerThenOrderThenTreeAndKeepsGroupsTogether) {
    DrawingStage stage(R"(<Node>
        <Disc position="500,0" sortingLayer="hud"/>
        <Disc position="7,0" sortingLayer="effects" order="-9"/>
        <SortingGroup order="1"><Disc position="5,0" order="99"/><Disc position="4,0" sortingLayer="shadow"/></SortingGroup>
        <Disc position="6,0" order="2"/>
        <Disc position="2,0"/><Disc position="3,0"/><Disc position="1,0" order="-1"/>
        <Disc position="50,0"/><Node active="false"><Disc/></Node>
    </Node>)");
    // Order 99 counts only inside its group, so 5 still comes before 6, whose order is 2. Likewise
    // the shadow layer puts 4 before 5 but does not take it out of the group. Layers outrank
    // orders: 7 follows 6 despite its -9. The disc at 50 and the one under the inactive node are
    // not drawn.
    EXPECT_THAT(RoundedXs(stage.Draw()), ElementsAre(1, 2, 3, 4, 5, 6, 7, 500));
}

TEST(RenderSystem, AnOpaqueCanvasHidesAllThatIsPaintedBeforeItUntilItFades) {
    DrawingStage stage(R"(<Node>
        <Disc position="1,0"/>
        <Canvas sortingLayer="hud"><Image sprite="effects/dot" size="10" offset="200,0"/></Canvas>
        <Canvas name="cover" sortingLayer="overlay" opaque="true"><Image sprite="effects/dot" anchor="fill"/></Canvas>
        <Canvas sortingLayer="overlay" order="1"><Image sprite="effects/dot" size="10" offset="400,0"/></Canvas>
    </Node>)");
    const std::size_t all = 4;
    EXPECT_EQ(stage.Draw().Quads().size(), 2u) << "the cover and what lies above it";
    // A slight fade is enough to let what lies beneath show, so nothing may be left out any more.
    stage.Get<Widget>("cover").SetAlpha(0.99f);
    EXPECT_EQ(stage.Draw().Quads().size(), all);
    stage.Get<Widget>("cover").SetAlpha(1);
    // Full alpha alone does not hide anything; the canvas must also be declared opaque.
    stage.Get<Canvas>("cover").SetOpaque(false);
    EXPECT_EQ(stage.Draw().Quads().size(), all);
}

/// Whether each node counts the drawables of its subtree rightly, all the way down.
bool CountsAgree(const Node& node) {
    const auto own = std::ranges::count_if(node.Components(), [](Component* each) { return each->AsDrawable(); });
    // DrawablesBelow includes the node's own drawables, so the sum starts with them.
    int below = static_cast<int>(own);
    for (const Node* child : node.Children()) {
        // A child is checked before its count is added, so the sum rests on numbers already
        // confirmed.
        if (!CountsAgree(*child))
            return false;
        below += child->DrawablesBelow();
    }
    return node.DrawableCount() == own && node.DrawablesBelow() == below;
}

TEST(RenderSystem, DrawsWhatArrivesLaterInPartsOfTheTreeThatHadNothingToDraw) {
    DrawingStage stage(R"(<Node>
        <Node name="bare"><Node name="deep"/></Node>
        <Node name="holder"><Disc name="moved" position="1,0"/></Node>
        <Disc name="late" position="2,0" enabled="false"/>
        <Node name="hidden" active="false"/>
    </Node>)");
    Node& deep = *stage.Root.Find("deep");
    Node& moved = *stage.Root.Find("moved");
    EXPECT_THAT(RoundedXs(stage.Draw()), ElementsAre(1));

    deep.Add<Disc>();
    deep.SetLocalPosition({3, 0});
    stage.Get<Disc>("late").SetEnabled(true);
    // The order is that of the tree, not of arrival: the new disc under "bare" comes before the
    // older one under "holder".
    EXPECT_THAT(RoundedXs(stage.Draw()), ElementsAre(3, 1, 2));

    // The local position is kept: with "bare" at -6, "deep" stands at -6 + 3 = -3 and "moved" at
    // -3 + 1 = -2.
    moved.SetParent(&deep);
    deep.Parent()->SetLocalPosition({-6, 0});
    EXPECT_THAT(RoundedXs(stage.Draw()), ElementsAre(-3, -2, 2));

    // The new child has no offset of its own, so it draws at -3 like its parent.
    deep.CreateChild().Add<Disc>();
    // A clone without a parent lands outside the stage's root and is painted after it. The
    // original then vanishes under the inactive node.
    moved.Clone(nullptr).SetLocalPosition({4, 0});
    moved.SetParent(stage.Root.Find("hidden"));
    EXPECT_THAT(RoundedXs(stage.Draw()), ElementsAre(-3, -3, 2, 4));

    // Takes the disc of "deep" and that of its child along, leaving "bare" with nothing to draw
    // again.
    deep.DestroyNow();
    Node& again = stage.Root.Find("holder")->CreateChild();
    again.SetLocalPosition({5, 0});
    again.Add<Disc>();
    // A second drawable on the same node, so a count that only noted whether a node draws would be
    // wrong.
    again.Add<Disc>().SetRadius(2);
    stage.Root.Find("hidden")->SetActive(true);
    EXPECT_THAT(RoundedXs(stage.Draw()), ElementsAre(5, 5, 2, 1, 4));
    // Starts from the root of the tree rather than of the stage, so the clone is counted too.
    EXPECT_TRUE(CountsAgree(stage.Root.Tree().Root()));
}

/// The walk over a canvas looks for drawables and inner canvases only on nodes that hold a drawable.
TEST(RenderSystem, ACanvasDrawsWhatItsWidgetsCarryAndAnInnerCanvasOnce) {
    DrawingStage stage(R"(<Canvas>
        <Image name="card" sprite="effects/dot" size="10" offset="-100,0"/>
        <Widget size="10"><Canvas name="inner" alpha="0.5"><Image sprite="effects/dot" size="10"/></Canvas></Widget>
    </Canvas>)");
    const auto alphas = [&] {
        std::vector<int> all;
        for (const DrawQuad& quad : stage.Draw().Quads())
            all.push_back(quad[0].Tint[3]);
        return all;
    };
    // Half faded, once: drawn by its own painter and not again as a widget of the outer canvas.
    const auto halfFaded = testing::AllOf(testing::Ge(127), testing::Le(128));
    EXPECT_THAT(alphas(), ElementsAre(255, halfFaded));
    // A disc is no widget, yet it is painted with the widget that carries it: after the card's
    // image and before the inner canvas.
    stage.Root.Find("card")->Add<Disc>();
    EXPECT_THAT(alphas(), ElementsAre(255, 255, halfFaded));
}

TEST(RenderSystem, WhatIsOnScreenFollowsTheCameraWithoutDrawing) {
    DrawingStage stage(R"(<Node>
        <Camera name="camera" size="16"/><SpriteRenderer name="dot" sprite="effects/dot" size="2" position="10.5,0"/>
    </Node>)");
    Camera& camera = stage.Get<Camera>("camera");
    // The view reaches 9 units to each side, and the dot's left edge is at 10.5 - 1 = 9.5. With
    // the camera at 1 the view ends at 10 and takes it in.
    EXPECT_FALSE(stage.Get<SpriteRenderer>("dot").IsOnScreen());
    camera.SetPosition({1, 0});
    EXPECT_TRUE(stage.Get<SpriteRenderer>("dot").IsOnScreen());
    // One world unit is 60 canvas units here: (10 - 1) * 60 = 540 and 8 * 60 = 480.
    EXPECT_EQ(camera.WorldToCanvas({10, 8}), (Vec2{540, 480}));
    EXPECT_EQ(camera.ScreenToWorld({0, 0}), (Vec2{-8, -16}));
}

TEST(RenderSystem, ADanglingSpriteIsAnErrorWithItsPlace) {
    EXPECT_THAT([] { DrawingStage("<Node>\n<SpriteRenderer sprite='effects/nothing'/></Node>"); },
                testing::ThrowsMessage<ContentError>(testing::ContainsRegex("stage.xml:2.*effects/nothing")));
}

TEST(RenderSystem, TrailsAndAfterimagesStayBehindRunOutAndForgetWhenPooled) {
    DrawingStage stage(
        R"(<SpriteRenderer sprite="effects/dot"><MotionTrail time="0.2"/><Afterimage trailTime="0.2"/></SpriteRenderer>)");
    const auto fly = [&] {
        for (int frame = 0; frame < 30; ++frame) {
            stage.Root.Translate({0.2f, 0});
            stage.Host.RunFrame();
        }
    };
    fly();
    // Thirty steps of 0.2 end at 6. A least centre of 4 shows that the trail lags behind but no
    // longer reaches back to the start at 0.
    EXPECT_EQ(std::ranges::min(RoundedXs(stage.Draw())), 4);

    stage.Root.SetActive(false);
    stage.Root.SetPosition({-6, 0});
    stage.Root.SetActive(true);
    stage.Host.RunFrame();
    // No quad may remain near 6 or stretch between the old place and the new one.
    EXPECT_THAT(RoundedXs(stage.Draw()), testing::Each(-6));

    fly();
    // Longer than both lifetimes of 0.2, so only what stands at the node itself is left, at -6 + 6
    // = 0.
    stage.Host.Advance(0.3f);
    EXPECT_THAT(RoundedXs(stage.Draw()), testing::Each(0));
}

TEST(RenderSystem, ABoltKeepsItsEndWhenTheFollowedNodeIsGone) {
    DrawingStage stage(R"(<Node><LightningBolt name="bolt"/><Node name="target"/></Node>)");
    Node& target = *stage.Root.Find("target");
    stage.Get<LightningBolt>("bolt").SetEndNode(target);
    // The target moves after the bolt was told to follow it and is destroyed before time advances,
    // so the end must come from this last position.
    target.SetPosition({8, 0});
    target.Destroy();
    stage.Host.Advance(0.1f);
    EXPECT_EQ(RoundedXs(stage.Draw()).back(), 8);
}

} // namespace
} // namespace brackwold
