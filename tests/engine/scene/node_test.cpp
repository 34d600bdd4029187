/*
 * Drives nodes and their components through whole frames of a test game and checks world poses,
 * the order of hooks and the end of what is destroyed. HookProbe writes each hook to a Journal
 * bound in the game's scope, and the journal can run a reaction at that very moment, so a test can
 * destroy, switch off or add nodes from inside a walk. Handles tell afterwards whether an object
 * is still there.
 */
#include "base/tasks/waits.h"
#include "tests/engine/content_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes each hook as "node.Hook", then runs what the test has hung on that text.
struct Journal {
    std::vector<std::string> Lines;
    std::map<std::string, std::function<void()>> Reactions;

    // Empties the list as it hands it over, so each check sees only what was noted since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(Lines, {}); }
};

class HookProbe : public Component {
public:
    // The wait lets a test destroy the node first; the journal must then hold no "Resumed".
    Task<> NoteLater() {
        co_await AwaitFrames(2);
        Note("Resumed");
    }

    IDisposer& Injected = Inject();

private:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("Enable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }

    void Note(const std::string& hook) {
        const std::string line = _journal.Lines.emplace_back(GetNode().Name() + '.' + hook);
        // The reaction leaves the map before it runs, so it fires once, and it may cause further
        // hooks that come back through here.
        if (const auto reaction = _journal.Reactions.extract(line))
            reaction.mapped()();
    }

    Journal& _journal = Inject();
};

struct NodeTest : testing::Test {
    // Bound before any probe is added, since a probe asks for the journal in a field initialiser.
    NodeTest() { Game.Scope().BindInterfacesToInstance(Hooks); }

    static Node& Probed(Node& parent, std::string name) {
        Node& node = parent.CreateChild(std::move(name));
        node.Add<HookProbe>();
        return node;
    }

    // Declared before Game and so destroyed after it: a hook that runs while the game ends still
    // has a journal to write to.
    Journal Hooks;
    ContentFixture Game;
    Node& Root = Game.Root();
};

TEST_F(NodeTest, WorldPoseFollowsMirroredParentsAndSurvivesReparenting) {
    Node& parent = Root.CreateChild();
    Node& child = parent.CreateChild();
    child.SetLocalPosition({1, 0});
    child.SetLocalRotation(30);
    const std::uint32_t stamp = child.TransformStamp();
    EXPECT_EQ(child.TransformStamp(), stamp);

    parent.SetLocalPosition({10, 0});
    parent.SetLocalRotation(90);
    parent.SetLocalScale({-2, 2});
    // Nothing was set on the child itself; a move of its parent is enough to change the stamp.
    EXPECT_NE(child.TransformStamp(), stamp);
    // Scaled, (1, 0) becomes (-2, 0); turned by 90 it is (0, -2), and the parent's (10, 0) brings
    // it to (10, -2).
    EXPECT_LT(Distance(child.Position(), {10, -2}), 1e-4f);
    // The mirrored parent turns the child's 30 the other way: 90 - 30 = 60.
    EXPECT_FLOAT_EQ(child.Rotation(), 60);

    const Vec2 corner = child.ToWorld({1, 1});
    // Null puts the child under the root, and true keeps its world pose, so the same local corner
    // must land on the same point.
    child.SetParent(nullptr, true);
    EXPECT_EQ(child.Parent(), &Root);
    EXPECT_LT(Distance(child.ToWorld({1, 1}), corner), 1e-4f);
    // The child now sits under the root, so this would close a loop.
    EXPECT_THROW(Root.SetParent(&child), std::logic_error);
}

TEST_F(NodeTest, AWorldPoseIsNeverLeftStaleByMovesAboveItOrByAnotherParent) {
    Node& top = Root.CreateChild();
    Node& middle = top.CreateChild();
    Node& leaf = middle.CreateChild();
    Node& other = Root.CreateChild();
    other.SetLocalPosition({0, 100});
    leaf.SetLocalPosition({1, 0});
    EXPECT_EQ(leaf.Position(), (Vec2{1, 0}));

    // The leaf is stale when the middle is read alone, and the top's move must still reach it.
    leaf.SetLocalPosition({2, 0});
    EXPECT_EQ(middle.Position(), (Vec2{0, 0}));
    top.SetLocalPosition({10, 0});
    EXPECT_EQ(leaf.Position(), (Vec2{12, 0}));

    // A leaf that was read after its own move, under a middle that was not.
    middle.SetLocalPosition({0, 5});
    leaf.SetLocalPosition({3, 0});
    EXPECT_EQ(leaf.Position(), (Vec2{13, 5}));
    middle.SetLocalRotation(90);
    // Turned by 90, the leaf's (3, 0) becomes (0, 3), which from the middle's (10, 5) gives (10,
    // 8).
    EXPECT_LT(Distance(leaf.Position(), {10, 8}), 1e-4f);

    leaf.SetParent(&other);
    EXPECT_EQ(leaf.Position(), (Vec2{3, 100}));
    other.SetLocalPosition({0, 200});
    EXPECT_EQ(leaf.Position(), (Vec2{3, 200}));

    leaf.SetParent(&middle, true);
    EXPECT_LT(Distance(leaf.Position(), {3, 200}), 1e-4f);
    Node& added = leaf.CreateChild();
    // The new child sits at the leaf's origin and has not been read yet. Both must follow the
    // top's 10 units, from (3, 200) to (13, 200).
    top.SetLocalPosition({20, 0});
    EXPECT_LT(Distance(added.Position(), {13, 200}), 1e-4f);
    EXPECT_LT(Distance(leaf.Position(), {13, 200}), 1e-4f);
}

TEST_F(NodeTest, HooksRunInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    Node& node = Probed(Root, "a");
    const Handle<HookProbe> probe = node.Get<HookProbe>();
    Game.Host.RunFrame();
    EXPECT_THAT(Hooks.Take(), ElementsAre("a.Awake", "a.Enable", "a.Start", "a.Update"));

    Root.SetActive(false);
    Game.Host.RunFrame();
    Root.SetActive(true);
    Game.Host.RunFrame();
    // Start does not come a second time, and the frame that ran while the root was off brought no
    // Update.
    EXPECT_THAT(Hooks.Take(), ElementsAre("a.Disable", "a.Enable", "a.Update"));

    bool hasEnded = false;
    probe->Injected.OnDisposal([&] { hasEnded = true; });
    probe->NoteLater().Forget();
    node.Destroy();
    // Destroy leaves the component in place until the frame ends, so the handle still holds here.
    EXPECT_TRUE(probe);
    Game.Host.Advance(0.1f);
    EXPECT_THAT(Hooks.Take(), ElementsAre("a.Disable", "a.Destroy"));
    EXPECT_FALSE(probe);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(Root.Find("a"), nullptr);
}

TEST_F(NodeTest, AHookMayThrowOrRebuildTheListThatIsBeingWalked) {
    Probed(Root, "a");
    Node& b = Probed(Root, "b");
    Node& c = Probed(Root, "c");
    Probed(Root, "d");
    Game.Host.RunFrame();
    Hooks.Take();
    Hooks.Reactions["a.Update"] = [] { throw std::runtime_error("broken"); };
    Hooks.Reactions["b.Update"] = [&] {
        b.DestroyNow();
        c.SetActive(false);
        Probed(Root, "e");
    };

    Game.Host.RunFrame();
    // The error of a is logged and the walk goes on. b ends on the spot, and c, switched off
    // before its turn, gets no Update. e wakes at once, but its Start waits until d has had its
    // turn, and it has no Update in this frame.
    EXPECT_THAT(Hooks.Take(), ElementsAre("a.Update", "b.Update", "b.Disable", "b.Destroy", "c.Disable", "e.Awake",
                                          "e.Enable", "d.Update", "e.Start"));
    EXPECT_THAT(Game.Log.Errors, ElementsAre(HasSubstr("Persistent/a: broken")));
}

TEST_F(NodeTest, DestroyHooksMayEndTheirParentAndFillWhatIsGone) {
    Node& parent = Probed(Root, "parent");
    Node& child = Probed(parent, "child");
    Handle<Node> late;
    Hooks.Take();
    // The parent ends while its child is already being destroyed, yet the child's hooks must not
    // run twice.
    Hooks.Reactions["child.Destroy"] = [&] {
        parent.DestroyNow();
        late = parent.CreateChild("late");
    };

    child.DestroyNow();
    // A node added to a parent that has ended is not active, and it is gone after the next frame.
    EXPECT_FALSE(late->IsActive());
    Game.Host.RunFrame();
    EXPECT_THAT(Hooks.Take(), ElementsAre("child.Disable", "child.Destroy", "parent.Disable", "parent.Destroy"));
    EXPECT_FALSE(late);
}

TEST_F(NodeTest, ANodeThatIsDeactivatedWhileItIsEnabledLeavesTheRestUntouched) {
    Node& parent = Probed(Root, "parent");
    Probed(parent, "child");
    parent.SetActive(false);
    Hooks.Take();
    // The child is enabled before the parent's own probe, so the parent is off again before that
    // probe has its turn. It notes neither Enable nor Disable, while the child notes both.
    Hooks.Reactions["child.Enable"] = [&] { parent.SetActive(false); };

    parent.SetActive(true);
    Game.Host.RunFrame();
    EXPECT_THAT(Hooks.Take(), ElementsAre("child.Enable", "child.Disable"));
}

TEST_F(NodeTest, NodesEndWithTheirScopeWhereverTheyAreEvenFromInsideAHook) {
    auto scope = std::make_unique<Container>(&Game.Scope());
    Scene& scene = Scene::Open(*scope, "Run");
    const Handle<Node> root = scene.Root();
    Node& guest = Probed(scene.Root(), "guest");
    // The guest leaves its scene's tree but still belongs to the scope that the scene was opened
    // in, and must end with it.
    guest.SetParent(&Root);
    const Handle<Node> moved = guest;
    Hooks.Reactions["guest.Update"] = [&] {
        scope->Dispose();
        // The guest's Update is still running here, so the container is handed over for the end of
        // the frame instead of being deleted in the middle of the call.
        ReleaseAtEndOfFrame(std::move(scope));
    };

    Game.Host.Advance(0.1f);
    EXPECT_FALSE(root);
    EXPECT_FALSE(moved);
    EXPECT_THAT(Game.Log.Errors, IsEmpty());
}

} // namespace
} // namespace brackwold
