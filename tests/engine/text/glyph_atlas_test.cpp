/*
 * Fills an atlas until it needs a second page, paints that page and reads its pixels back as
 * distances from the letter's edge.
 */
#include "engine/assets/assets.h"
#include "engine/render/texture.h"
#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// How far inside the glyph a point lies according to its picture. Both are in ems.
float DepthAt(const GlyphPicture& picture, Vec2 point) {
    const Vec2 from = point - picture.Area.Min;
    const Vec2 uv =
        picture.Uv.Min + picture.Uv.Size() * Vec2{from.X / picture.Area.Width(), from.Y / picture.Area.Height()};
    const Texture& page = *picture.Page;
    const int texel = static_cast<int>(uv.Y * page.Height()) * page.Width() + static_cast<int>(uv.X * page.Width());
    // Half of 255 lies on the edge; 255 is a full Reach inside and 0 a full Reach outside.
    return (page.Pixels()[texel] / 255.0f - 0.5f) * 2 * GlyphAtlas::Reach;
}

TEST(GlyphAtlas, PaintsTrueDistancesOnlyWhenLookedAtAndOnAnyPage) {
    const Font& font = Assets::Installed().Shared<FontLibrary>().GetFont("title");
    // Each copy gets a picture of its own, though the letter is the same, so 400 of them spill
    // onto another page.
    const std::vector<Glyph> copies(400, font.GetGlyph('L'));
    GlyphAtlas atlas;
    for (const Glyph& copy : copies)
        atlas.Get(copy);
    const GlyphPicture& picture = atlas.Get(copies.back());
    EXPECT_NE(picture.Page, atlas.Get(copies.front()).Page);
    EXPECT_TRUE(picture.Page->Pixels().empty());

    picture.Page->RunPainter();
    const Rect ink = copies.back().Bounds;
    for (const float depth : {-0.12f, 0.0f, 0.05f})
        EXPECT_NEAR(DepthAt(picture, {ink.Center().X, ink.Min.Y + depth}), depth, 0.015f);
    // An L has no ink at its top right, so that corner must lie well outside.
    EXPECT_LT(DepthAt(picture, ink.Max), -0.1f) << "the letter is upside down or mirrored";
}

} // namespace
} // namespace brackwold
