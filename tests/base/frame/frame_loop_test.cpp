/*
 * Drives a FrameLoop by hand to check how many fixed steps a run of frames yields and on which
 * thread posted work runs.
 */
#include "base/frame/frame_loop.h"

#include <thread>

#include <gtest/gtest.h>

namespace brackwold {

TEST(FrameLoop, FixedStepsFollowScaledTimeAndNotTheFrameRate) {
    // Steps last a sixtieth of a second: a frame of 1/30 s at scale 2 covers 4, so 30 frames give
    // 120. The frame of 30 s yields 6, so a long stall is not caught up in full.
    const struct {
        float FrameSeconds;
        int Frames;
        float TimeScale;
        int Steps;
    } cases[] = {{1.0f / 60, 6000, 1, 6000},
                 {1.0f / 144, 145, 1, 60},
                 {1.0f / 30, 30, 2, 120},
                 {1.0f / 60, 60, 0, 0},
                 {30, 1, 1, 6}};

    for (const auto& each : cases) {
        FrameLoop loop;
        int steps = 0;
        (void)loop.Every(FramePhase::FixedUpdate).Subscribe([&] { ++steps; });
        loop.SetTimeScale(each.TimeScale);
        for (int frame = 0; frame < each.Frames; ++frame)
            loop.Step(each.FrameSeconds);
        EXPECT_EQ(steps, each.Steps) << each.FrameSeconds << " x " << each.TimeScale;
    }
}

TEST(FrameLoop, RunsWhatOtherThreadsPostOnItsOwn) {
    FrameLoop loop;
    std::thread::id ranOn;
    // Joining before Step guarantees that the work is already queued when the frame runs.
    std::thread([&] { loop.Post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    loop.Step();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace brackwold
