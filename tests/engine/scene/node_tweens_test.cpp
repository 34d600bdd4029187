/*
 * Runs tweens on the nodes of an engine by advancing its time, and checks where they stand on the
 * way and what is left when a node goes early.
 */
#include "base/log/log.h"
#include "engine/canvas/widget.h"
#include "engine/engine.h"
#include "engine/scene/node_tweens.h"
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

TEST(NodeTweens, AxesMoveIndependentlyAndJumpsArc) {
    Engine engine;
    Node& slider = engine.PersistentScene().CreateNode("slider");
    Node& jumper = engine.PersistentScene().CreateNode("jumper");
    TweenMoveX(slider, 4, 0.25f);
    TweenMoveY(slider, 2, 1).SetEase(Ease::Linear);
    TweenJump(jumper, {2, 0}, 3, 1, 1);
    engine.Advance(0.5f);
    // The x move ended at 0.25 s and holds its 4, while the linear y move is halfway to 2. The
    // jump is at half its distance and at the top of its arc.
    EXPECT_LT(Distance(slider.Position(), {4, 1}), 1e-4f);
    EXPECT_LT(Distance(jumper.Position(), {1, 3}), 1e-4f);
}

TEST(NodeTweens, ASequenceOutlivesOneOfItsNodes) {
    const LogCapture log;
    Engine engine;
    Node& doomed = engine.PersistentScene().CreateNode("doomed");
    Widget& widget = engine.PersistentScene().CreateNode("widget").Add<Widget>();
    const Tween sequence = Tween::Sequence().Append(PunchScale(doomed, 0.2f, 1)).Append(TweenFade(widget, 0.25f, 1));
    engine.Advance(0.5f);
    doomed.Destroy();
    engine.Advance(1.5f);
    EXPECT_EQ(widget.Alpha(), 0.25f);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(log.Errors.empty());
}

} // namespace
} // namespace brackwold
