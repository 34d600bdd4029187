/*
 * Feeds sprites, discs, rectangles and clips into a draw list and checks the quads and batches it
 * builds, without a graphics device. The fixture loads a one-sprite catalogue from text and gives
 * the list a view of 20 by 20 units around the origin. Tests count the quads and batches, or add
 * up the area the quads cover.
 */
#include "engine/assets/content_error.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_catalog.h"

#include <gmock/gmock.h>

namespace brackwold {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DrawListTest : public testing::Test {
protected:
    DrawListTest() {
        _catalog.Load("page a.png 100 50\nsprite frame 10 0 40 20 4 2 0 0 1 0.5 1 0.5\n", "index.txt");
        _list.SetView(Rect{}.Expanded(10));
    }

    const Sprite& Frame() const { return *_catalog.Find("frame"); }

    float CoveredArea() const {
        float area = 0;
        // Half the cross product of the diagonals is a quad's signed area, so one wound the wrong
        // way lowers the sum and an overlap raises it.
        for (const DrawQuad& quad : _list.Quads())
            area += Cross(quad[2].Position - quad[0].Position, quad[3].Position - quad[1].Position) / 2;
        return area;
    }

    SpriteCatalog _catalog;
    DrawList _list;
};

TEST_F(DrawListTest, TheIndexCountsRowsFromTheTopAndNamesABrokenLine) {
    // On a page of 100 by 50, x runs from 10/100 to 50/100, and the bottom edge lies at row 20 of
    // 50, hence 0.4, with the top at 0.
    EXPECT_LT(Distance(Frame().Uv.Min, {0.1f, 0.4f}) + Distance(Frame().Uv.Max, {0.5f, 0}), 1e-6f);
    EXPECT_THAT([&] { _catalog.Load("page b.png 8 8\nsprite short 0 0 1\n", "index.txt"); },
                ThrowsMessage<ContentError>(HasSubstr("index.txt:2")));
}

TEST_F(DrawListTest, OnlyAUsedClipOrTooManyPagesStartAnotherDrawCall) {
    _list.AddSprite({}, Frame(), {.Dissolve = 0.5f, .Additive = true});
    _list.PushClip(Rect{}.Expanded(1));
    _list.Pop();
    _list.AddDisc({}, 1, {});
    EXPECT_EQ(_list.Batches().size(), 1u);

    // The list keeps pointers to the pages, and a deque does not move its elements when it grows
    // at the end.
    std::deque<Texture> pages;
    for (int i = 0; i < DrawBatch::MaxTextures; ++i)
        _list.AddSprite({}, {.Page = &pages.emplace_back(TextureFormat::Rgba, 1, 1)});
    ASSERT_EQ(_list.Batches().size(), 2u);
    EXPECT_EQ(_list.Batches()[1].Textures[_list.Quads().back()[0].Slot], &pages.back());

    _list.PushClip({{0, 0}, {4, 4}});
    _list.PushClip({{2, 2}, {8, 8}});
    // The clip shows in a batch once something is drawn under it, and nested clips leave their
    // common part.
    _list.AddRect({}, {}, {});
    EXPECT_EQ(_list.Batches().back().State.Clip, (Rect{{2, 2}, {4, 4}}));
}

TEST_F(DrawListTest, SlicesKeepTheirBorderUnlessItCannotFit) {
    _list.AddSliced({}, Frame(), {{0, 0}, {9, 0.5f}}, {});
    // The upper and lower borders of 0.5 need a height of 1 but get 0.5, so they shrink to 0.25
    // each and the middle row vanishes: three columns by two rows.
    EXPECT_EQ(_list.Quads().size(), 6u);
    EXPECT_EQ(_list.Quads()[0][2].Position, (Vec2{1, 0.25f}));
    EXPECT_FLOAT_EQ(CoveredArea(), 4.5f);
}

TEST_F(DrawListTest, AHugeGroundIsTiledOnlyWhereItIsSeen) {
    _list.AddTiled({}, Frame(), Rect{}.Expanded(10'000), {}, {5, 5}, {1, 1});
    // Five by five tiles of 5 units cover the view; the whole ground would take 16 million.
    EXPECT_EQ(_list.Quads().size(), 25u);
}

TEST_F(DrawListTest, ARadialFillCoversItsShareInEitherDirection) {
    for (const float sweep : {90.0f, -135.0f, 360.0f, -500.0f}) {
        _list.Reset({});
        _list.AddRadial({}, Frame(), Rect{}.Expanded(1), {}, 90, sweep);
        // The square has an area of 4, so 90 degrees cover 1, -135 cover 1.5, and -500 is held to
        // one full turn.
        EXPECT_NEAR(CoveredArea(), std::min(std::abs(sweep), 360.0f) / 90, 1e-4f) << sweep;
    }
}

} // namespace
} // namespace brackwold
