/*
 * Flies a bare scene node with ArcPath and checks its height halfway, its exact goal, and that
 * disposing the token's owner completes the task without moving the node further.
 */
#include "engine/scene/scene.h"
#include "game/powerups/views/weapon_helpers.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

using WeaponHelpersTest = GameTest;

TEST_F(WeaponHelpersTest, AnArcBulgesAwayFromItsCentreAndEndsOnItsGoal) {
    struct Case {
        float Radius;
        float HeightHalfway;
    };
    Node& node = Resolve<Scene>().CreateNode("mover");
    // The chord is 8 long, so a radius of 5 rises by 5 - sqrt(25 - 16) = 2, and -5 bulges to the
    // other side. A radius of 1 is too short to span the chord; the expected 4 is the height of a
    // half circle over it.
    for (const Case each : {Case{5, 2}, Case{-5, -2}, Case{1, 4}}) {
        node.SetPosition({0, 0});
        const Task<> flight = ArcPath(node, {8, 0}, each.Radius, 1, Ease::Linear, {});
        Step(30);
        EXPECT_NEAR(node.Position().Y, each.HeightHalfway, 0.02f) << each.Radius;
        Step(32);
        EXPECT_TRUE(flight.IsCompleted());
        EXPECT_EQ(node.Position(), (Vec2{8, 0}));
    }
}

TEST_F(WeaponHelpersTest, ACancelledMoverLeavesTheNodeWhereItIs) {
    Node& node = Resolve<Scene>().CreateNode("mover");
    Disposer life;
    const Task<> flight = ArcPath(node, {8, 0}, 5, 1, Ease::Linear, life.Token());
    Step(10);
    const Vec2 position = node.Position();
    life.Dispose();
    Step(2);

    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_EQ(node.Position(), position);
}

} // namespace
} // namespace brackwold
