/*
 * Reads rigs from JSON text in memory and checks the key notation, bone placement, includes and
 * the messages for bad input. Read hands the reader one text for the main file and another for
 * whatever else it asks for; PlaceOf then runs a clip over the rest pose and returns where a bone
 * ends up.
 */
#include "engine/animation/data/rig_reader.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

RigData Read(const std::string& text, const std::string& shared = "{}") {
    return ReadRig("test", [&](const std::string& path) { return path == "rigs/test.json" ? text : shared; });
}

// Works on a copy of the rest pose, so bones the clip does not key stay at rest. A placement maps
// rest coordinates to posed ones, hence it is applied to the bone's Pivot. Clip and bone must both
// exist.
Vec2 PlaceOf(const RigData& rig, const char* clip, float time, const char* bone) {
    std::vector<TargetPose> pose = rig.Rest;
    rig.FindClip(clip)->Apply(time, pose);
    std::vector<Affine> placements;
    rig.PlaceBones(pose, {}, placements);
    const int index = rig.FindBone(bone).value();
    return placements[index].ApplyToPoint(rig.Bones[index].Pivot);
}

TEST(KeyTrack, ReadsEveryNotation) {
    // Keys without a time spread evenly between their timed neighbours: in "linear 0 .2:10 20 30"
    // the 20 falls at 0.6, so 0.4 gives 15. With step, each value holds an equal share of the
    // pass, so the fourth begins at 0.75. The last wave is 10 + 2 sin(2π(2 × 0.25 + 0.25)) = 8; a
    // wave without a centre swings about the 1 passed to Parse.
    const struct {
        const char* Text;
        float Time;
        float Value;
    } cases[] = {{"7", 0.9f, 7},
                 {"0 10 0", 0.5f, 10},
                 {"linear 0 360", 0.25f, 90},
                 {"linear 0 .2:10 20 30", 0.4f, 15},
                 {"0 .5:8:InQuad", 0.25f, 2},
                 {".5:3 9", 0.1f, 3},
                 {"step 1 2 3 4", 0.74f, 3},
                 {"step 1 2 3 4", 0.76f, 4},
                 {"wave 2", 0.25f, 3},
                 {"wave 2 2 .25 10", 0.25f, 8}};
    for (const auto& [text, time, value] : cases)
        EXPECT_NEAR(KeyTrack::Parse(text, 1).At(time), value, 1e-4) << text;
}

TEST(RigData, PairsMirrorAndAlternate) {
    const RigData rig = Read(R"({"Bones": {"arm*": "root 10 0", "hand*": "arm* 30 0"},
        "Clips": {"clap": {"arm*.turn": "90"}, "walk": {"arm~.y": "wave 5"}}})");
    // Pivots are in rig space, not relative to the parent: hand_left rests at x 30, 20 from its
    // arm, and a quarter turn brings it to {10, -20}. The right side mirrors both the pivot and
    // the turn.
    EXPECT_LT(Distance(PlaceOf(rig, "clap", 0, "hand_left"), {10, -20}), 1e-4);
    EXPECT_LT(Distance(PlaceOf(rig, "clap", 0, "hand_right"), {-10, -20}), 1e-4);
    // With ~ in place of * the two sides move opposite ways at the same moment.
    EXPECT_LT(Distance(PlaceOf(rig, "walk", 0.25f, "hand_left"), {30, -5}), 1e-4);
    EXPECT_LT(Distance(PlaceOf(rig, "walk", 0.25f, "hand_right"), {-30, 5}), 1e-4);
}

TEST(RigData, IncludedClipsPlayOnTheIncludersBones) {
    const RigData rig =
        Read(R"({"Include": "shared", "Bones": {"body": "root 5 0"}, "Clips": {"run": {"Like": "walk", "Length": 2}}})",
             R"({"Bones": {"body": "root 0 0"}, "Clips": {"walk": {"body.x": "3"}}})");
    // The includer's own 5 plus the 3 that the shared clip keys.
    EXPECT_EQ(PlaceOf(rig, "run", 0, "body"), (Vec2{8, 0}));
    EXPECT_EQ(rig.FindClip("run")->Length, 2);
    EXPECT_EQ(rig.FindClip("walk")->Length, 1);
}

TEST(RigData, ErrorsNameTheFileAndThePlace) {
    // The leg case needs its empty Bones: a rig without that key may name targets that are not
    // bones, as the door rig in rig_test.cpp does.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Bone": {}})", "unknown key 'Bone'"},
        {R"({"Include": "test"})", "includes itself"},
        {R"({"Bones": {"hand": "arm 0 0"}})", "Bones: hand: there is no bone 'arm'"},
        {R"({"Bones": {}, "Clips": {"a": {"leg.x": "1"}}})", "Clips: a: leg.x: there is no bone"},
        {R"({"Clips": {"a": {"self.spin": "1"}}})", "Clips: a: self.spin"},
        {R"({"Clips": {"a": {"self.x": ".6:1 .2:0"}}})", "must rise"},
        {R"({"Clips": {"a": {"Length": 0}}})", "above 0"},
        {R"({"Clips": {"a": {"Events": {"Hit": 1.5}}}})", "from 0 to 1"},
        {R"({"Clips": {"a": {"Next": "b"}}})", "no clip 'b'"}};
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Read(text); }, testing::ThrowsMessage<std::exception>(testing::AllOf(
                                             testing::HasSubstr("rigs/test.json"), testing::HasSubstr(message))));
    }
}

} // namespace
} // namespace brackwold
