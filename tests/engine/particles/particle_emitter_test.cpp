/*
 * Runs particle effects on a drawing stage and checks how long they live, which clock they follow
 * and in which space their particles move. The effects come from inline markup or, in the last
 * test, from the installed templates. A test lets the stage's host run for a chosen time and then
 * reads particle counts or the quads that drawing yields.
 */
#include "base/frame/frame_loop.h"
#include "engine/particles/particle_emitter.h"
#include "tests/engine/render/drawing_stage.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// Corners 0 and 2 are opposite, so their midpoint is the centre however the quad is turned.
Vec2 CenterOf(const DrawQuad& quad) {
    return (quad[0].Position + quad[2].Position) / 2;
}

TEST(ParticleEmitter, AnEffectStopsOnceWhenItsLastPartHasRunOut) {
    DrawingStage stage(R"(<ParticleEmitter autoplay="false" burst="3" life="0.2" ending="deactivate">
        <ParticleEmitter name="late" delay="0.5" burst="2" life="0.3"/>
    </ParticleEmitter>)");
    auto& effect = stage.Root.Require<ParticleEmitter>();
    int stops = 0;
    effect.OnStopped().Subscribe([&] { ++stops; }).AddTo(effect.Lifetime());
    EXPECT_FALSE(effect.IsAlive());

    effect.Play();
    // At 0.7 s the parent's own burst (life 0.2) is gone, while the child's, born at 0.5, lasts
    // until 0.8, so the effect as a whole has not stopped yet.
    stage.Host.Advance(0.7f);
    EXPECT_EQ(stage.Get<ParticleEmitter>("late").ParticleCount(), 2);
    EXPECT_FALSE(effect.IsAlive(false));
    EXPECT_EQ(stops, 0);

    stage.Host.Advance(1);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(effect.IsActive());
}

TEST(ParticleEmitter, AStoppedLoopRunsOutAndAPauseHoldsOnlyScaledTime) {
    DrawingStage stage(R"(<Node>
        <ParticleEmitter name="field" loop="true" duration="0.3" rate="20" life="5"/>
        <ParticleEmitter name="panel" loop="true" rate="20" life="5" unscaled="true"/>
    </Node>)");
    auto& field = stage.Get<ParticleEmitter>("field");
    stage.Host.Advance(1);
    FrameLoop::Current().SetTimeScale(0);
    stage.Host.Advance(1);
    EXPECT_NEAR(field.ParticleCount(), 20, 1);
    EXPECT_NEAR(stage.Get<ParticleEmitter>("panel").ParticleCount(), 40, 1);

    FrameLoop::Current().SetTimeScale(1);
    field.Stop();
    stage.Host.Advance(4.5f);
    // The field's clock ran for 1 s and then 4.5 s, as the paused second did not count. With a
    // life of 5, particles born before 0.5 s are gone and the 10 born after it remain.
    EXPECT_NEAR(field.ParticleCount(), 10, 1);
}

TEST(ParticleEmitter, ParticlesStayInTheWorldUnlessLocal) {
    DrawingStage stage(R"(<Node rotation="90" scale="2">
        <ParticleEmitter burst="1" arc="0" speed="1" life="9"/>
        <ParticleEmitter burst="1" arc="0" speed="1" life="9" local="true"/>
    </Node>)");
    // The bursts must be out before the node moves, or both would start from the new place. Turned
    // by 90 and scaled by 2, a speed of 1 along x becomes 2 along y.
    stage.Host.RunFrame();
    stage.Root.SetPosition({5, 0});
    stage.Host.Advance(1);
    const DrawList& list = stage.Draw();
    ASSERT_EQ(list.Quads().size(), 2u);
    EXPECT_LT(Distance(CenterOf(list.Quads()[0]), {0, 2}), 1e-3f);
    EXPECT_LT(Distance(CenterOf(list.Quads()[1]), {5, 2}), 1e-3f);
}

TEST(ParticleEmitter, EveryReadyEffectShowsAndLooksTheSameInEveryRun) {
    for (const std::string& name : Assets::Installed().Names("templates/effects", ".xml")) {
        const auto run = [&] {
            DrawingStage stage("<Node/>");
            for (ParticleEmitter* emitter :
                 stage.Root.Instantiate("effects/" + name).GetAllInChildren<ParticleEmitter>())
                emitter->Play();
            stage.Host.Advance(0.2f);
            std::vector<Vec2> centers;
            std::ranges::transform(stage.Draw().Quads(), std::back_inserter(centers), CenterOf);
            return centers;
        };
        const std::vector<Vec2> first = run();
        EXPECT_FALSE(first.empty()) << name;
        // The centres are compared exactly, so chance in an effect has to repeat itself on a fresh
        // stage.
        EXPECT_EQ(first, run()) << name;
    }
}

} // namespace
} // namespace brackwold
