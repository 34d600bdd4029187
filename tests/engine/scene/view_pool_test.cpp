/*
 * Lends views from a pool and checks who can take them back, and that view, owner and pool can end
 * in different orders without an error.
 */
#include "engine/scene/scene_bindings.h"
#include "tests/engine/content_fixture.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

class PooledView : public Component {
    COMPONENT(PooledView);
};

struct ViewPoolTest : testing::Test {
    ContentFixture Game{{{"templates/test/view.xml", "<PooledView/>"}}};
    Disposer PoolOwner;
    // Uses Game and PoolOwner, so it must stay below both: members are initialised in the order of
    // their declaration.
    IViewPool<PooledView>& Pool = InstantiateViewPool<PooledView>(Game.Scope(), "test/view", 1, true, &PoolOwner);
};

TEST_F(ViewPoolTest, AViewThatIsReturnedTwiceIsLentOnce) {
    PooledView& view = Pool.Spawn({3, 4}, 90);
    EXPECT_TRUE(view.IsActive());
    EXPECT_EQ(view.Position(), (Vec2{3, 4}));
    // Switching the view off returns it once more, from inside the first Despawn.
    view.WhileEnabled().OnDisposal([&] { Pool.Despawn(view); });
    Pool.Despawn(view);
    Pool.Despawn(view);

    EXPECT_FALSE(view.IsActive());
    EXPECT_EQ(&Pool.Spawn(nullptr), &view);
    // Had the pool stored the view twice, it would be lent here again while still in use.
    EXPECT_NE(&Pool.Spawn(nullptr), &view);
}

TEST_F(ViewPoolTest, AnOwnerTakesBackOnlyWhatItStillHolds) {
    TransientDisposer first;
    TransientDisposer second;
    PooledView& view = Pool.Spawn(first, nullptr);
    Pool.Despawn(view);
    ASSERT_EQ(&Pool.Spawn(second, nullptr), &view);

    // The view has since been lent to the second owner, so the first must leave it alone.
    first.Clear();
    EXPECT_TRUE(view.IsActive());
    second.Clear();
    EXPECT_FALSE(view.IsActive());
}

TEST_F(ViewPoolTest, TheViewItsOwnerAndThePoolMayEndInAnyOrder) {
    TransientDisposer owner;
    Node& panel = Game.Root().CreateChild();
    Pool.Spawn(owner, &panel);
    // The lent view ends with the panel above it, and the owner then clears a view that is gone.
    panel.Destroy();
    Game.Host.RunFrame();
    owner.Clear();

    const Handle<PooledView> lent = Pool.Spawn(owner, nullptr);
    const Handle<PooledView> idle = Pool.Spawn(nullptr);
    Pool.Despawn(*idle);
    // Ending the pool takes the idle view at once, while the lent one stays until its owner lets
    // go.
    PoolOwner.Dispose();
    Game.Host.RunFrame();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(lent->IsActive());
    owner.Clear();
    Game.Host.RunFrame();
    EXPECT_FALSE(lent);
    EXPECT_TRUE(Game.Log.Errors.empty());
}

TEST_F(ViewPoolTest, BoundTemplatesAndPoolsAreSinglesOfTheirScope) {
    Container scope(&Game.Scope());
    BindTemplate<PooledView>(scope, "test/view");
    BindViewPool<PooledView>(scope, "test/view", 0, false);
    const Handle<PooledView> single = scope.Resolve<PooledView>();
    const Handle<PooledView> spawned = scope.Resolve<IViewPool<PooledView>>().Spawn(nullptr);
    EXPECT_EQ(single.Get(), &scope.Resolve<PooledView>());
    EXPECT_FALSE(spawned->IsActive());

    scope.Dispose();
    EXPECT_FALSE(single);
    EXPECT_FALSE(spawned);
}

} // namespace
} // namespace brackwold
