/*
 * Checks pieces of decoration by what they show after a stretch of time or a change in the scene.
 * Only puts a piece of XML among the engine's files, Build makes it a node under the root, and the
 * host runs frames before the test looks. SpriteCycle needs no engine and is handed its time
 * directly.
 */
#include "engine/canvas/scroll_view.h"
#include "engine/decor/material_override_utility.h"
#include "engine/decor/sprite_cycle.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/content_fixture.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

ContentFixture::FileMap Only(std::string xml) {
    return {{"templates/test/decor.xml", std::move(xml)}};
}

TEST(SpriteCycle, DropsExcessTimeAndWrapsIntoAShorterList) {
    const std::vector<SpriteRef> four{"a", "b", "c", "d"};
    SpriteCycle cycle;
    // Four sprites in a cycle of 1 last 0.25 each. The 0.2 left over from 0.45 is dropped: were it
    // kept, the next 0.2 would already bring a new sprite.
    EXPECT_EQ(cycle.Advance(0.45f, four, 1), &four[0]);
    EXPECT_EQ(cycle.Advance(0.2f, four, 1), nullptr);
    EXPECT_EQ(cycle.Advance(0.1f, four, 1), &four[1]);
    EXPECT_EQ(cycle.Advance(1, four, 1), &four[2]);

    const std::vector<SpriteRef> two{"x", "y"};
    // The next index would be 3, and 3 % 2 = 1 in the shorter list.
    EXPECT_EQ(cycle.Advance(1, two, 1), &two[1]);
    EXPECT_EQ(cycle.Advance(1, {}, 1), nullptr);
}

TEST(FloatingPosition, SwingsAboutItsPlaceWhileTheGameIsPaused) {
    ContentFixture game(Only(R"(<FloatingPosition position="5,20" yAmount="10" speed="3.14159"/>)"));
    const Node& node = game.Build("test/decor");
    FrameLoop::Current().SetTimeScale(0);

    // The speed is about pi radians a second: at 0.5 the sine is 1, which gives 20 + 10, and at
    // 1.5 it is -1, which gives 20 - 10.
    game.Host.Advance(0.5f);
    EXPECT_LT(Distance(node.Position(), {5, 30}), 0.01f);
    game.Host.Advance(1);
    EXPECT_LT(Distance(node.Position(), {5, 10}), 0.01f);
}

TEST(ObjectHorizontalMovement, ComesBackFromTheRightOnceItIsClippedAway) {
    ContentFixture game(Only(R"(<Canvas><Widget size="200" clip="true">
        <ObjectHorizontalMovement name="cloud" size="20" speed="-100"/></Widget></Canvas>)"));
    const Widget& cloud = game.Build("test/decor").Find("cloud")->Require<Widget>();

    game.Host.Advance(1);
    EXPECT_NEAR(cloud.Offset().X, -100, 1);
    // Had it gone straight on, it would stand at -210 by now.
    game.Host.Advance(1.1f);
    EXPECT_NEAR(cloud.Offset().X, 100, 5);
}

TEST(ScrollIndicationUtility, HintsOnlyAtEndsBeyondWhichThereIsMore) {
    ContentFixture game(Only(R"(<Canvas with="ScrollIndicationUtility">
        <ScrollView name="scroll" size="200"><Widget height="1000"/></ScrollView>
        <Node name="startHint"/><Node name="endHint"/></Canvas>)"));
    const Node& root = game.Build("test/decor");
    ScrollView& scroll = *root.GetInChildren<ScrollView>();
    const auto alphas = [&] {
        game.Host.Advance(1);
        return Vec2{root.Find("startHint")->Require<Widget>().Alpha(), root.Find("endHint")->Require<Widget>().Alpha()};
    };

    EXPECT_EQ(alphas(), (Vec2{0, 1}));
    // Content of 1000 in a window of 200 ends at 800.
    scroll.ScrollTo(800);
    EXPECT_EQ(alphas(), (Vec2{1, 0}));
    scroll.Content().SetHeight(100);
    EXPECT_EQ(alphas(), (Vec2{0, 0}));
}

TEST(MaterialOverrideUtility, RestoresTheFirstLookPastADestroyedRenderer) {
    ContentFixture game(Only(R"(<Node><SpriteRenderer repeat="2"/></Node>)"));
    const std::vector<Drawable*> renderers = game.Build("test/decor").GetAllInChildren<Drawable>();
    const auto own = std::make_shared<Paint>();
    renderers[1]->SetMaterial(own);
    MaterialOverrideUtility utility(renderers);

    utility.Override(std::make_shared<Paint>());
    utility.SetDissolve(0.5f);
    // The second override must not take the first one's paint for the look to go back to.
    utility.Override(std::make_shared<Paint>());
    // The utility was given this renderer too, so Restore has to get past it to reach the other.
    renderers[0]->DestroyNode();
    game.Host.RunFrame();
    utility.Restore();
    EXPECT_EQ(renderers[1]->Material(), own);
    EXPECT_EQ(renderers[1]->CurrentPaint().Dissolve, 0);
}

} // namespace
} // namespace brackwold
