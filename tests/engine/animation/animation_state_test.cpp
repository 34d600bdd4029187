/*
 * Plays two small clips on an AnimationState and compares the events fired and the root bone's
 * pose with values worked out by hand. The tests start or queue clips on numbered tracks, move
 * time with Advance, then read the pose through Root and the event names gathered by the fixture's
 * subscription.
 */
#include "base/lifetime/disposer.h"
#include "base/log/log.h"
#include "engine/animation/animation_state.h"
#include "engine/animation/data/rig_reader.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::ElementsAre;

class AnimationStateTest : public testing::Test {
protected:
    AnimationStateTest() {
        state.SetRig(&rig);
        state.OnEvent().Subscribe([this](const std::string& name) { events.push_back(name); }).AddTo(lifetime);
    }

    TargetPose Root() const {
        std::vector<TargetPose> pose;
        state.Pose(pose);
        return pose.front();
    }

    const RigData rig = ReadRig("test", [](const std::string&) {
        return R"({"Bones": {}, "Mix": 0.2, "Clips": {
            "stand": {"root.x": "100", "root.scale": "2"},
            "swing": {"Length": 0.9, "root.x": "linear 0 10", "Events": {"end": 1, "start": 0, "hit": 0.25}}}})";
    });
    // Is given a pointer to rig, so rig is declared before it and destroyed after it.
    AnimationState state;
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the state and events that its subscription uses
    // still exist.
    Disposer lifetime;
};

TEST_F(AnimationStateTest, EventsComeOnceAPassWhateverTheStep) {
    for (const int steps : {1, 7, 120}) {
        events.clear();
        state.Play("swing", true);
        for (int step = 0; step < steps; ++step)
            state.Advance(1.6f / steps);
        // A pass takes 0.9 s, so 1.6 s covers one pass and 0.7 s of the next: hit comes at 0.225
        // and 1.125, and the second end, due at 1.8, is not reached.
        EXPECT_THAT(events, ElementsAre("start", "hit", "end", "start", "hit")) << steps;
    }
}

TEST_F(AnimationStateTest, ReversePlayRunsBackwardsAndHolds) {
    const TrackEntryPtr entry = state.Play("swing");
    entry->Reverse = true;
    state.Advance(0.45f);
    EXPECT_NEAR(Root().X, 5, 1e-4);
    EXPECT_FALSE(entry->IsComplete());
    state.Advance(5);
    EXPECT_EQ(Root().X, 0);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_THAT(events, ElementsAre("end", "hit", "start"));
}

TEST_F(AnimationStateTest, AnUpperTrackCoversWhatItKeysUntilItEmpties) {
    state.Play("stand", true);
    state.Play("swing", false, 2);
    state.QueueEmpty(2);
    state.Advance(0.45f);
    EXPECT_NEAR(Root().X, 5, 1e-4);
    // swing keys no scale, so stand's 2 shows through from track 0.
    EXPECT_EQ(Root().ScaleX, 2);

    // At 0.95 s swing is 0.05 s past its end, less than the Mix of 0.2, yet x is already all
    // stand's.
    state.Advance(0.5f);
    EXPECT_EQ(Root().X, 100);
    EXPECT_EQ(state.Current(2), nullptr);
    EXPECT_THAT(events, ElementsAre("start", "hit", "end"));

    // Tracks that were emptied or cleared above a busy one leave it showing.
    state.Play("swing", true, 3);
    state.ClearTrack(3);
    state.ClearTrack(2);
    state.Play("swing", true, 1);
    state.Advance(0.45f);
    EXPECT_NEAR(Root().X, 5, 1e-4);
}

TEST_F(AnimationStateTest, AQueuedClipWaitsForTheEndOfThePassAndFadesIn) {
    state.Play("stand", true);
    state.Advance(1.5f);
    const TrackEntryPtr queued = state.Queue("swing");
    state.Advance(0.4f);
    EXPECT_EQ(state.Current()->Name(), "stand");
    state.Advance(0.2f);
    EXPECT_EQ(state.Current(), queued);
    // stand lasts the default 1 s, so its second pass ends at 2.0 and swing is 0.1 s in at 2.1.
    // That is half the Mix of 0.2, which puts the scale half way from 2 to the unkeyed 1.
    EXPECT_NEAR(Root().ScaleX, 1.5, 1e-3);
}

TEST_F(AnimationStateTest, NobodyWaitsForAnEntryThatWillNotPlay) {
    const TrackEntryPtr cutShort = state.Play("swing");
    const TrackEntryPtr dropped = state.Queue("stand");
    // Clears the tracks from inside Advance, at swing's first event, while its entry is still
    // being played.
    state.OnEvent().Subscribe([this](const std::string&) { state.ClearTracks(); }).AddTo(lifetime);
    state.Advance(0.1f);
    EXPECT_TRUE(cutShort->IsComplete());
    EXPECT_TRUE(dropped->IsComplete());

    const LogCapture log;
    // An unknown name still gives back an entry, already complete, so a caller that waits for it
    // can go on.
    EXPECT_TRUE(state.Play("missing")->IsComplete());
    EXPECT_EQ(log.Errors.size(), 1u);
}

} // namespace
} // namespace brackwold
