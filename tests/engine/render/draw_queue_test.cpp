/*
 * Checks that the picture drawn by the render system, which may skip what is out of sight, equals
 * one found by a plain walk over the whole tree. One helper builds that plain picture and another
 * turns quads into whole numbers, so that two pictures can be compared in content and order. The
 * tests bring a hidden group into sight in one way at a time, then change a field of groups at
 * random for hundreds of frames, and last vary the number of sorting orders.
 */
#include "engine/render/camera.h"
#include "engine/render/plain_shapes.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_tree.h"
#include "tests/engine/render/drawing_stage.h"

#include <functional>
#include <random>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// What a frame should show, found without the draw walk: every drawable that says it is on screen and is not clear,
/// by layer, then order, then place in the tree, each drawn on its own.
DrawList Expected(const Node& root, const Rect& view) {
    std::vector<Drawable*> shown;
    // Visits a node's own components before its children, depth first, which gives the tree order
    // that later decides between equals.
    const std::function<void(const Node&)> gather = [&](const Node& node) {
        for (Component* component : node.Components()) {
            Drawable* drawable = component->AsDrawable();
            if (drawable && drawable->IsOnScreen() && drawable->Alpha() > 0)
                shown.push_back(drawable);
        }
        for (const Node* child : node.Children())
            gather(*child);
    };
    gather(root);
    // The sort must be stable: drawables with the same layer and order keep the tree order in
    // which they were gathered.
    std::ranges::stable_sort(
        shown, {}, [](const Drawable* each) { return std::pair{each->GetSortingLayer(), each->SortingOrder()}; });
    DrawList list;
    list.Reset(Color::Black());
    list.SetView(view);
    for (Drawable* drawable : shown)
        drawable->Draw(list, drawable->GetNode().WorldTransform());
    return list;
}

/// The corners of each quad, and its tint, rounded to a hundredth of a unit on the screen.
std::vector<std::array<int, 12>> Corners(std::span<const DrawQuad> quads) {
    std::vector<std::array<int, 12>> corners;
    for (const DrawQuad& quad : quads) {
        std::array<int, 12>& each = corners.emplace_back();
        for (std::size_t i = 0; i < 4; ++i) {
            each[i * 2] = RoundToInt(quad[i].Position.X * 100);
            each[i * 2 + 1] = RoundToInt(quad[i].Position.Y * 100);
        }
        // The first eight numbers hold x and y of the four corners, and the last four the tint,
        // taken from the first corner.
        std::ranges::copy(quad[0].Tint, each.begin() + 8);
    }
    return corners;
}

// A group out of sight, whose parts come into sight in each way there is, while it and its parent stay where they are;
// and the same after the group has moved, which leaves its one drawable known but not its area.
TEST(DrawQueue, AGroupOutOfSightShowsTheFrameSomethingInItComesIntoSight) {
    struct Case {
        const char* What;
        std::function<void(Node& root)> Change;
    };
    const auto find = [](Node& root, std::string_view name) -> Node& { return *root.Find(name); };
    const auto picture = [&](Node& root) -> SpriteRenderer& { return find(root, "picture").Require<SpriteRenderer>(); };
    // The picture stands at 10 + 10 = 20, out of sight of a camera at 0. Most changes bring a
    // drawable to the middle: moving the body to -20 gives 10 - 20 + 10 = 0, and turning it by 180
    // gives 10 - 10 = 0. Growing to 50 units instead leaves the centre at 20 and lets the edge
    // reach back to -5.
    const std::vector<Case> cases{
        {"the camera moves", [&](Node& root) { find(root, "camera").SetLocalPosition({20, 0}); }},
        {"the field moves", [&](Node& root) { find(root, "field").SetLocalPosition({-20, 0}); }},
        {"the picture moves", [&](Node& root) { find(root, "picture").SetLocalPosition({-10, 0}); }},
        {"its parent moves", [&](Node& root) { find(root, "body").SetLocalPosition({-20, 0}); }},
        {"its parent turns", [&](Node& root) { find(root, "body").SetLocalRotation(180); }},
        {"it grows", [&](Node& root) { find(root, "picture").SetLocalScale(50); }},
        {"its sprite grows", [&](Node& root) { picture(root).SetSize({50, 50}); }},
        {"it turns to the canvas", [&](Node& root) { picture(root).SetSortingLayer(SortingLayer::Hud); }},
        {"a sleeping part wakes", [&](Node& root) { find(root, "sleeper").SetActive(true); }},
        {"a drawable arrives",
         [&](Node& root) {
             Node& late = find(root, "group").CreateChild();
             late.SetLocalPosition({-10, 0});
             late.Add<SpriteRenderer>().SetSprite("effects/dot");
         }},
        {"a drawable joins", [&](Node& root) { find(root, "stray").SetParent(&find(root, "group"), true); }},
    };
    // Each case runs twice in a row: run / 2 picks the case, and the odd run moves the group
    // first.
    for (int run = 0; run < 2 * std::ssize(cases); ++run) {
        const Case& each = cases[run / 2];
        const bool moved = run % 2 == 1;
        SCOPED_TRACE(fmt::format("{}{}", each.What, moved ? ", after the group moved" : ""));
        DrawingStage stage(R"(<Node>
            <Camera name="camera" size="8"/>
            <Node name="field"><Node name="group" position="10,0">
                <Node name="collider"/>
                <Node name="body"><SpriteRenderer name="picture" sprite="effects/dot" position="10,0"/></Node>
                <SpriteRenderer name="sleeper" sprite="effects/dot" position="-10,0" active="false"/>
            </Node></Node>
            <Node name="box" active="false"><SpriteRenderer name="stray" sprite="effects/dot"/></Node>
        </Node>)");
        // This draw comes before any change so that the group has already been found out of sight;
        // a first draw would have nothing remembered that could be out of date.
        EXPECT_TRUE(stage.Draw().Quads().empty());
        if (moved)
            find(stage.Root, "group").SetLocalPosition({11, 0});
        // Moved to 11, the group is still out of sight, and this draw takes note of the move
        // before the change under test comes.
        EXPECT_TRUE(stage.Draw().Quads().empty());
        each.Change(stage.Root);
        // Exactly one quad: the drawable that came into sight, with nothing drawn twice.
        EXPECT_EQ(stage.Draw().Quads().size(), 1);
    }
}

// Many small groups, as pick-ups lie on a field, most of them out of sight, changed at random in every way that can
// move a drawable into or out of sight or change what it shows. Each frame must show just what a plain look finds.
TEST(DrawQueue, ShowsWhatComesIntoSightAtOnceAndInTheSameOrder) {
    DrawingStage stage(R"(<Node><Camera name="camera" size="8"/><Node name="field"/></Node>)");
    Node& field = *stage.Root.Find("field");
    Camera& camera = stage.Get<Camera>("camera");
    // A fixed seed makes a failure repeat at the same frame.
    std::mt19937 random(7);
    const auto chance = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    const auto anywhere = [&] {
        // Between -20 and 20 in steps of a half, so places coincide often and many lie out of
        // sight.
        return Vec2{static_cast<float>(chance(81) - 40) / 2, static_cast<float>(chance(81) - 40) / 2};
    };

    // Handles rather than pointers, since the changes below destroy nodes and a later pick may
    // land on one that is gone.
    std::vector<Handle<Node>> nodes;
    std::vector<Handle<SpriteRenderer>> sprites;
    const auto addGroup = [&] {
        Node& group = field.CreateChild("group");
        group.SetLocalPosition(anywhere());
        group.CreateChild("collider");
        Node& body = group.CreateChild("body");
        Node& picture = body.CreateChild("picture");
        SpriteRenderer& sprite = picture.Add<SpriteRenderer>();
        sprite.SetSprite("effects/dot");
        // With just three orders among dozens of sprites, ties are common and the tree order has
        // to settle them.
        sprite.SetSortingOrder(chance(3));
        // About one group in four has a second drawable, on the parent of the picture, so its
        // place between the groups' sprites is tested as well.
        if (chance(4) == 0)
            body.Add<Disc>().SetRadius(0.5f);
        for (Node* node : {&group, &body, &picture})
            nodes.emplace_back(*node);
        sprites.emplace_back(sprite);
    };
    for (int i = 0; i < 40; ++i)
        addGroup();

    const auto anyNode = [&]() -> Node* {
        Node* node = nodes[static_cast<std::size_t>(chance(static_cast<int>(nodes.size())))].Get();
        // A null result makes the change do nothing, so some of the picks have no effect, more of
        // them as nodes are destroyed.
        return node && !node->IsDestroyed() ? node : nullptr;
    };
    const auto anySprite = [&]() -> SpriteRenderer* {
        return sprites[static_cast<std::size_t>(chance(static_cast<int>(sprites.size())))].Get();
    };
    const std::vector<std::function<void()>> changes{
        [&] { camera.GetNode().SetLocalPosition(anywhere()); },
        [&] { field.SetLocalPosition(anywhere() / 4); },
        [&] {
            if (Node* node = anyNode())
                node->SetLocalPosition(anywhere() / 2);
        },
        [&] {
            if (Node* node = anyNode())
                node->SetLocalScale(static_cast<float>(chance(5)) / 2);
        },
        [&] {
            if (Node* node = anyNode())
                node->SetLocalRotation(static_cast<float>(chance(360)));
        },
        [&] {
            if (Node* node = anyNode())
                node->SetActive(!node->IsActiveSelf());
        },
        [&] {
            Node* node = anyNode();
            Node* into = anyNode();
            // A node must not be put under one of its own descendants, which would close a loop in
            // the tree. Any other pair may be joined, so groups end up nested in each other.
            if (node && into && !into->IsInside(*node))
                node->SetParent(into, chance(2) == 0);
        },
        [&] {
            // Takes the node's children with it, so several handles can go stale at once.
            if (Node* node = anyNode())
                node->DestroyNow();
        },
        addGroup,
        [&] {
            if (SpriteRenderer* sprite = anySprite())
                sprite->SetSize(Vec2::Uniform(static_cast<float>(chance(12) + 1) / 2));
        },
        [&] {
            if (SpriteRenderer* sprite = anySprite())
                sprite->SetFlipX(!sprite->FlipX());
        },
        [&] {
            if (SpriteRenderer* sprite = anySprite())
                sprite->SetSprite(chance(3) == 0 ? SpriteRef{} : SpriteRef{"effects/dot"});
        },
        [&] {
            if (SpriteRenderer* sprite = anySprite())
                sprite->SetEnabled(!sprite->IsEnabled());
        },
        [&] {
            if (SpriteRenderer* sprite = anySprite())
                sprite->SetAlpha(sprite->Alpha() > 0 ? 0.0f : 1.0f);
        },
        [&] {
            if (SpriteRenderer* sprite = anySprite())
                sprite->SetSortingLayer(chance(2) == 0 ? SortingLayer::Shadow : SortingLayer::Default);
        },
    };

    const RenderSystem& rendering = stage.Host.Services().Resolve<RenderSystem>();
    int shownAtSomeTime = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // Between none and three changes, so frames in which nothing changed are tested too.
        for (int i = chance(4); i > 0; --i)
            changes[static_cast<std::size_t>(chance(static_cast<int>(changes.size())))]();
        const std::vector<std::array<int, 12>> drawn = Corners(stage.Draw().Quads());
        // Compares the order of the quads as well as their places, so a wrong paint order fails
        // even if the same things are shown.
        ASSERT_EQ(drawn, Corners(Expected(stage.Root.Tree().Root(), rendering.WorldView()).Quads()))
            << "frame " << frame;
        shownAtSomeTime += drawn.empty() ? 0 : 1;
    }
    // Two empty pictures agree trivially, so more than half of the 400 frames must have shown
    // something.
    EXPECT_GT(shownAtSomeTime, 200);
}

// A frame of more pairs of layer and order than the queue counts apart still paints by order, then in tree order.
TEST(DrawQueue, PaintsByOrderWhateverTheNumberOfOrders) {
    for (const int orders : {3, 90}) {
        DrawingStage stage(R"(<Node><Camera size="8"/><Node name="field"/></Node>)");
        for (int i = 0; i < 2 * orders; ++i) {
            Node& node = stage.Root.Find("field")->CreateChild();
            // Keeps x within 3 and y within 5 of the middle, so everything is in sight, as the
            // count below demands.
            node.SetLocalPosition({static_cast<float>(i % 7) - 3, static_cast<float>(i % 11) - 5});
            SpriteRenderer& sprite = node.Add<SpriteRenderer>();
            sprite.SetSprite("effects/dot");
            // 37 shares no factor with 3 or 90, so each order comes up exactly twice, in scattered
            // sequence: with 90 orders it begins 0, 37, 74, 21.
            sprite.SetSortingOrder((i * 37) % orders);
            // With 90 orders, sprites i and i + 90 share both order and layer, since 90 is a
            // multiple of 5. That makes 90 distinct pairs of layer and order, each with a tie for
            // the tree order to settle.
            sprite.SetSortingLayer(i % 5 == 0 ? SortingLayer::Shadow : SortingLayer::Default);
        }
        const std::vector<std::array<int, 12>> drawn = Corners(stage.Draw().Quads());
        const RenderSystem& rendering = stage.Host.Services().Resolve<RenderSystem>();
        EXPECT_EQ(drawn.size(), 2u * orders);
        EXPECT_EQ(drawn, Corners(Expected(stage.Root.Tree().Root(), rendering.WorldView()).Quads())) << orders;
    }
}

} // namespace
} // namespace brackwold
