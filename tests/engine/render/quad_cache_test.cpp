/*
 * Checks that quads copied from a recording or a cache equal quads drawn afresh, byte for byte and
 * in the same batches. The first test replays a recording into a list whose texture slots are
 * already partly taken. The other two feed a cache a run of frames and count how often its drawing
 * callback runs, because the list alone does not tell a copy from a new drawing. The cache
 * therefore lives outside the frame loop.
 */
#include "engine/render/draw_list.h"
#include "engine/render/quad_cache.h"
#include "engine/render/texture.h"

#include <cstring>
#include <deque>

#include <gtest/gtest.h>

namespace brackwold {
namespace {

// Bytes are compared, so corners must agree to the last bit: even 0 and -0 count as different. The
// sizes are compared first, which keeps memcmp within both lists.
bool SameQuads(const DrawList& a, const DrawList& b) {
    return a.Quads().size() == b.Quads().size() &&
           std::memcmp(a.Quads().data(), b.Quads().data(), a.Quads().size_bytes()) == 0;
}

bool SameBatches(const DrawList& a, const DrawList& b) {
    // Lists of different lengths are unequal too. FirstQuad and QuadCount show where the batches
    // split, which equal quads alone would not reveal.
    return std::ranges::equal(a.Batches(), b.Batches(), [](const DrawBatch& x, const DrawBatch& y) {
        return x.State == y.State && x.Textures == y.Textures && x.TextureCount == y.TextureCount &&
               x.FirstQuad == y.FirstQuad && x.QuadCount == y.QuadCount;
    });
}

TEST(QuadCache, AReplayBindsItsPagesAsDrawingAnewWould) {
    std::deque<Texture> pages;
    // One page more than a draw call can bind, so the whole set cannot share a batch.
    for (int i = 0; i < DrawBatch::MaxTextures + 1; ++i)
        pages.emplace_back(TextureFormat::Rgba, 1, 1);
    const auto paint = [&](DrawList& list) {
        list.AddSprite({}, {.Page = &pages[0], .Size = {1, 1}});
        list.AddRect({}, Rect{}.Expanded(1), Color::White());
        // After bindOthers, page 0 takes the last free slot and this page opens a second batch,
        // where page 0 must be bound again for the next sprite. Recorded on their own, the two
        // pages need no such split, so a replay cannot just copy the recorded batches.
        list.AddSprite(Affine::From({2, 0}, 0, Vec2::One()), {.Page = &pages[DrawBatch::MaxTextures], .Size = {1, 1}});
        list.AddSprite({}, {.Page = &pages[0], .Size = {2, 2}});
    };
    // The pages bound before fill all slots of the draw call but one, so the replay must start another part way.
    const auto bindOthers = [&](DrawList& list) {
        list.SetView(Rect{}.Expanded(10));
        for (int i = 1; i < DrawBatch::MaxTextures; ++i)
            list.AddSprite({}, {.Page = &pages[i], .Size = {1, 1}});
    };

    DrawList drawn, recorded, replayed;
    bindOthers(drawn);
    paint(drawn);
    recorded.SetView(Rect{}.Expanded(10));
    paint(recorded);
    QuadRecording recording;
    recorded.Record(0, recording);
    bindOthers(replayed);
    replayed.Replay(recording);

    ASSERT_EQ(drawn.Batches().size(), 2u);
    EXPECT_TRUE(SameQuads(drawn, replayed));
    EXPECT_TRUE(SameBatches(drawn, replayed));
}

TEST(QuadCache, CopiesOnlyWhatCameTwiceRunningWithTheSameInputsAndOpacity) {
    DrawList list;
    QuadCache<int> cache;
    int drawings = 0;
    struct Frame {
        int Key;
        float Opacity;
        bool Forget;
        int Drawings;
    };
    // Key 1 is drawn twice and copied from its third frame on. Key 2 interrupts it, so its return
    // costs two drawings again, 4 and 5. A new opacity does the same, with drawings 6 and 7 before
    // a copy, and so does Forget, with 8 and 9.
    for (const Frame& frame : std::initializer_list<Frame>{{1, 1, false, 1},
                                                           {1, 1, false, 2},
                                                           {1, 1, false, 2},
                                                           {1, 1, false, 2},
                                                           {2, 1, false, 3},
                                                           {1, 1, false, 4},
                                                           {1, 1, false, 5},
                                                           {1, 0.5f, false, 6},
                                                           {1, 0.5f, false, 7},
                                                           {1, 0.5f, false, 7},
                                                           {1, 0.5f, true, 8},
                                                           {1, 0.5f, false, 9},
                                                           {1, 0.5f, false, 9}}) {
        list.Reset(Color::Black());
        list.SetView(Rect{}.Expanded(10));
        // The opacity reaches the cache through the list, not as an argument of Add.
        list.SetOpacity(frame.Opacity);
        if (frame.Forget)
            cache.Forget();
        cache.Add(list, {}, frame.Key, [&] {
            ++drawings;
            list.AddRect({}, Rect{}.Expanded(static_cast<float>(frame.Key)), Color::White());
        });
        EXPECT_EQ(drawings, frame.Drawings);
        ASSERT_EQ(list.Quads().size(), 1u);
        // A copy must show the present key: an empty rectangle expanded by 2 has this corner at
        // (2, 2).
        EXPECT_EQ(list.Quads()[0][2].Position, Vec2::Uniform(static_cast<float>(frame.Key)));
        // Half of 255 is 127.5, which is stored as 128.
        EXPECT_EQ(list.Quads()[0][0].Tint[3], frame.Opacity == 1 ? 255 : 128);
    }
}

TEST(QuadCache, KeptQuadsFollowAMoveToTheBitUnlessTheyWereAddedUnderAnother) {
    Texture page(TextureFormat::Rgba, 1, 1), glyphs(TextureFormat::Distance, 1, 1);
    const Sprite sliced{
        .Page = &page, .Uv = {{0.1f, 0.9f}, {0.7f, 0.3f}}, .Size = {3, 2}, .Border = {1, 0.5f, 1, 0.5f}};
    const Rect crop{{-2.3f, -1}, {1.7f, 3}};
    // Every way a list lays corners: areas, parts of a slice, free corners, and a shape whose texture turns.
    const auto paint = [&](DrawList& list, const Affine& transform) {
        list.AddSprite(transform, sliced, {.Shine = 0.4f});
        list.AddSliced(transform, sliced, {{-3.1f, -1.3f}, {2.9f, 1.7f}}, {}, 0.7f, &crop);
        list.AddRadial(transform, sliced, {{0, 0}, {1.3f, 1.1f}}, {}, 90, -200);
        list.AddGlyph(transform, glyphs, {{0.3f, 0.1f}, {0.9f, 1.3f}}, {{0, 0}, {0.5f, 0.5f}},
                      {.Face = Color::White()});
        list.AddRoundedBox(transform, {{0, 0}, {0.6f, 2.2f}}, 0.2f, {.Fill = Color::White()});
    };
    // The moves include turns, uneven scales and a mirroring. The mirrored one comes twice
    // running, which is still one showing too few for a copy when the quads cannot follow.
    const std::array moves{Affine::From({0.1f, 0.7f}, 0, Vec2::One()), Affine::From({3.3f, -1.9f}, 33, {1.7f, 0.3f}),
                           Affine::From({-0.35f, 2.05f}, 0, {-1, 1}), Affine::From({-0.35f, 2.05f}, 0, {-1, 1}),
                           Affine::From({7.77f, 0.01f}, 271, Vec2::Uniform(2.9f))};
    struct Case {
        /// The drawing adds its quads this far from where it says, so they cannot follow it.
        Vec2 Shift;
        // Two of the seven frames when the quads can follow the moves, all seven when they cannot.
        int Drawings;
    };
    for (const Case& each : {Case{{}, 2}, Case{{0.5f, 0}, 2 + static_cast<int>(moves.size())}}) {
        QuadCache<int> cache;
        int drawings = 0;
        for (std::size_t frame = 0; frame < 2 + moves.size(); ++frame) {
            // Two frames alike give the cache its recording before the moves begin.
            const Affine given = frame < 2 ? Affine{} : moves[frame - 2];
            // The cache is told of one transform while the callback draws with the other; they
            // agree only when Shift is zero.
            const Affine used = given * Affine::From(each.Shift, 0, Vec2::One());
            DrawList cached, fresh;
            cached.SetView(Rect{}.Expanded(10));
            fresh.SetView(Rect{}.Expanded(10));
            cache.Add(cached, given, 1, [&] {
                ++drawings;
                paint(cached, used);
            });
            paint(fresh, used);
            EXPECT_TRUE(SameQuads(cached, fresh)) << frame;
            EXPECT_TRUE(SameBatches(cached, fresh)) << frame;
        }
        EXPECT_EQ(drawings, each.Drawings);
    }
}

} // namespace
} // namespace brackwold
