/*
 * Runs rigs and animators inside a whole Engine fed with files from memory, and checks bone
 * positions, the number of quads drawn and the animator's states. The tests change a Rig or
 * Animator, step frames with Run where time must pass, and read the result back. Quads are counted
 * in two ways: QuadsOf draws one rig alone, while the test of a figure out of sight builds the
 * frame of the whole scene, since the walk over the nodes is what it examines.
 */
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_bone.h"
#include "engine/animation/rig_library.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_ref.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

class RigTest : public testing::Test {
protected:
    // Rounds the frame count, because a quotient such as 0.1 / 0.0125 may come out just under 8
    // and a plain cast would then drop a frame.
    void Run(float seconds) {
        constexpr float Step = 0.0125f;
        for (int frame = 0; frame < RoundToInt(seconds / Step); ++frame)
            engine.RunFrame(Step);
    }

    // The view is 100 by 100 around the origin and holds the turret at x 10, so a slot missing
    // from the count was hidden, not out of view.
    static std::size_t QuadsOf(Rig& rig) {
        DrawList list;
        list.Reset(Color::Black());
        list.SetView(Rect::FromCenter({}, {100, 100}));
        rig.Draw(list, {});
        return list.Quads().size();
    }

    // The engine is given the address of these files, so they are declared before it and outlive
    // it.
    Assets assets{{
        {"baked/figures.json", R"({
            "turret": {"Rig": "turret", "Scale": 0.1, "Prefix": "effects/", "Pieces": ["glow", "star"]},
            "ruin": {"Rig": "turret", "Scale": 0.1, "Prefix": "effects/", "Pieces": ["star"]}})"},
        {"rigs/turret.json", R"({
            "Bones": {"target": "root 0 50", "gun": "root 0 0 aim=target", "muzzle": "gun 0 20 angle=90"},
            "Slots": "base:root:glow barrel:gun:star",
            "Clips": {"idle": {"Loop": true}, "fire": {"Length": 0.5, "base.show": "-", "Events": {"shot": 0.5}}}})"},
        {"rigs/door.json", R"({
            "Clips": {"shut": {},
                      "opening": {"Length": 0.5, "Next": "open", "leaf.x": "linear 0 2", "leaf.scale": "0"},
                      "open": {"Loop": true, "leaf.x": "2", "leaf.show": "effects/star"}},
            "Transitions": ["shut > opening if Open", "open > shut if locked"]})"},
        {"templates/turret.xml", R"(<Rig figure="turret" position="10 0"><RigBone name="muzzle"/></Rig>)"},
        {"templates/field.xml", R"(<Node><Camera size="8"/><Node name="walker" position="30 0"><Node name="pivot">
            <Rig name="figure" figure="turret"/></Node></Node></Node>)"},
        {"templates/door.xml",
         R"(<Animator controller="door"><SpriteRenderer name="leaf" position="1 0" scale="3"/></Animator>)"},
    }};
    Engine engine{{.Files = &assets}};
    Node& root = engine.PersistentScene().CreateNode("root");
};

TEST_F(RigTest, AnAimedBoneCarriesItsFollower) {
    Rig& rig = root.Instantiate("turret").Require<Rig>();
    // muzzle lies 20 from gun, times the figure's Scale of 0.1, so 2 from the node at x 10. A
    // positive y in the rig file comes out negative in the scene.
    EXPECT_LT(Distance(rig.BonePosition("muzzle"), {10, -2}), 1e-4);

    RigBone& target = rig.Bone("target");
    target.SetMode(BoneMode::Override);
    // The gun now points along x and carries muzzle to {12, 0}; the bone's own angle of 90 turns
    // with the gun and comes out at 0.
    target.SetPosition({50, 0});
    Run(0.1f);
    EXPECT_LT(Distance(rig.Bone("muzzle").Position(), {12, 0}), 1e-4);
    EXPECT_NEAR(DeltaAngle(rig.Bone("muzzle").Rotation(), 0), 0, 1e-3);

    target.SetMode(BoneMode::Follow);
    // No frame runs in between, so giving the bone back to the rig must take effect at once.
    EXPECT_LT(Distance(rig.BonePosition("muzzle"), {10, -2}), 1e-4);
    EXPECT_THROW(rig.BonePosition("nose"), ContentError);
}

TEST_F(RigTest, SlotsFollowSkinsAttachmentsAndClips) {
    Rig& rig = root.Instantiate("turret").Require<Rig>();
    EXPECT_EQ(QuadsOf(rig), 2u);
    rig.SetSkin("ruin");
    // ruin has no glow among its Pieces, so base draws nothing until it is given the star.
    EXPECT_EQ(QuadsOf(rig), 1u);
    rig.SetAttachment("base", "star");
    EXPECT_EQ(QuadsOf(rig), 2u);
    rig.Play("fire");
    // fire keys base.show to "-", which hides the slot before any frame has run.
    EXPECT_EQ(QuadsOf(rig), 1u);
    rig.SetSlotColor("barrel", Color::Clear());
    EXPECT_EQ(QuadsOf(rig), 0u);
}

// The draw walk passes over a figure out of sight without a look below it, even while it walks; a change of its size
// or its figure must still show at once.
TEST_F(RigTest, AFigureOutOfSightShowsAsSoonAsItsSizeOrFigureReachesTheView) {
    Node& field = root.Instantiate("field");
    Rig& rig = field.Find("figure")->Require<Rig>();
    const auto quads = [&] { return engine.Services().Resolve<RenderSystem>().BuildFrame().Quads().size(); };
    // The second change grows the rig while it has no figure, so the later SetFigure must itself
    // make the rig show.
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { rig.SetFit(60); }, [&] { rig.SetFigure(FigureRef{}), rig.SetFit(60), rig.SetFigure("turret"); }}) {
        // Also undoes the growth left by the previous round.
        rig.SetFit(0);
        EXPECT_EQ(quads(), 0u);
        field.Find("walker")->SetLocalPosition({31, 0});
        field.Find("pivot")->SetLocalRotation(90);
        EXPECT_EQ(quads(), 0u);
        change();
        EXPECT_EQ(quads(), 2u);
    }
}

TEST_F(RigTest, AnAnimatorKeepsAFiguresTimeWithNothingDrawn) {
    Animator& animator = root.Add<Animator>();
    animator.SetController("turret");
    int shots = 0;
    animator.OnEvent().Subscribe([&](const std::string&) { ++shots; }).AddTo(animator.Lifetime());
    animator.Play("fire");
    Run(0.2f);
    // shot is due at 0.25 s. Disabled at 0.2, the clip stands still through the next second, and
    // 0.1 s after it is enabled again the event has been passed.
    animator.SetEnabled(false);
    Run(1);
    EXPECT_EQ(shots, 0);
    animator.SetEnabled(true);
    Run(0.1f);
    EXPECT_EQ(shots, 1);
}

TEST_F(RigTest, AnAnimatorMovesNodesThroughItsStatesAndStartsOver) {
    Animator& door = root.Instantiate("door").Require<Animator>();
    Node& leaf = *door.GetNode().Find("leaf");
    door.SetTrigger("Open");
    Run(0.25f);
    // The keyed x is added to the node's own: 1 plus half of 2, half way through the 0.5 s clip.
    EXPECT_NEAR(leaf.LocalPosition().X, 2, 1e-3);
    Run(0.5f);
    EXPECT_EQ(door.CurrentState(), "open");
    // open does not key the scale, so leaf returns from opening's 0 to its own 3.
    EXPECT_EQ(leaf.LocalScale(), Vec2::Uniform(3));
    EXPECT_NE(leaf.Require<SpriteRenderer>().GetSprite(), nullptr);

    door.SetBool("locked", true);
    // Time enough for shut to move on to opening again, were the trigger still set.
    Run(0.25f);
    EXPECT_EQ(door.CurrentState(), "shut") << "the trigger was used up";

    door.Play("open");
    // Going inactive forgets the state: the animator starts again at shut, which keys nothing, so
    // leaf is back at its own x of 1.
    door.SetActive(false);
    door.SetActive(true);
    EXPECT_EQ(door.CurrentState(), "shut");
    EXPECT_NEAR(leaf.LocalPosition().X, 1, 1e-3);
}

// Goes over the installed content, not the texts above, so a broken rig or figure there fails this
// test.
TEST(RigLibrary, EveryInstalledRigAndFigureLoads) {
    EXPECT_THAT(Assets::Installed().Shared<RigLibrary>().Check(), testing::IsEmpty());
}

} // namespace
} // namespace brackwold
