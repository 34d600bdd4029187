/*
 * Draws a sprite's SVG elements into a bitmap with librsvg and cairo, and keeps the result
 * compressed in the bake's cache. A sprite with a box is drawn over just that box. Without one,
 * its bounds are estimated, that area is drawn, and the result is trimmed to its visible texels.
 * Errors from librsvg become a BakeError that names the sprite's place.
 */
#include "bake/art/rasteriser.h"

#include "bake/art/cairo_canvas.h"
#include "bake/core/bake_error.h"
#include "base/crypto/gzip.h"

#include <cstring>
#include <memory>
#include <span>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace brackwold {
namespace {

using SvgHandle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;

// Stored as raw bytes ahead of the pixels. A change to its layout needs a higher Version in
// PixelRecipeOf, or old cache entries would be read wrongly.
struct RasterHeader {
    int Width;
    int Height;
    ArtBox Box;
};

// Takes over the error, so the message is copied before the error is freed.
void Check(GError* error, const SpriteRecipe& sprite) {
    if (!error)
        return;
    const std::string message = error->message;
    g_error_free(error);
    throw BakeError(sprite.Place, message);
}

// Stretches `view` over the whole viewport. Keeping the aspect ratio would shift the drawing
// whenever the texel counts were rounded. RoughBounds looks up the id `all`.
SvgHandle Open(const SpriteRecipe& sprite, const ArtBox& view) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none"><g id="all">{}</g></svg>)",
        view.Corner.X, view.Corner.Y, view.Size.X, view.Size.Y, sprite.Drawing);
    GError* error = nullptr;
    SvgHandle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
                     g_object_unref);
    Check(error, sprite);
    return handle;
}

// Generous, since it counts what is clipped away but not how far a blur reaches. It lies on whole texels.
ArtBox RoughBounds(const SpriteRecipe& sprite) {
    // The view runs from -reach to reach over twice MaxSpriteTexels, so one viewport unit is one
    // texel and the drawing's origin lies at MaxSpriteTexels. At detail 2, ink from x = 10 starts
    // 20 units past that; less a border of 8 and divided by 2, the box starts at 6.
    const float reach = MaxSpriteTexels / sprite.Detail;
    const float margin = sprite.Drawing.find("<filter") == std::string::npos ? 4 : 48;
    const RsvgRectangle viewport{0, 0, 2 * MaxSpriteTexels, 2 * MaxSpriteTexels};
    // Filters and clips would each be run on a surface the size of the viewport.
    SpriteRecipe bare = sprite;
    // Turns ` filter=` into ` no-filter=`, an attribute that SVG does not know. Stepping past the
    // space keeps the search from finding the same place again.
    for (const std::string_view effect : {" filter=", " clip-path=", " mask=", " opacity="}) {
        for (std::size_t at = 0; (at = bare.Drawing.find(effect, at)) != std::string::npos;)
            bare.Drawing.insert(++at, "no-");
    }

    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(Open(bare, {Vec2::Uniform(-reach), Vec2::Uniform(2 * reach)}).get(), "#all",
                                       &viewport, &ink, nullptr, &error);
    Check(error, sprite);
    const float border = std::ceil(margin * sprite.Detail);
    const auto whole = [](double x, double y) {
        return Vec2{static_cast<float>(FloorToInt(x)), static_cast<float>(FloorToInt(y))};
    };
    return {(whole(ink.x, ink.y) - Vec2::Uniform(MaxSpriteTexels + border)) / sprite.Detail,
            (whole(ink.width, ink.height) + Vec2::Uniform(2 * border)) / sprite.Detail};
}

Raster Draw(const SpriteRecipe& sprite, const ArtBox& box) {
    // Even a box thinner than a texel gets one. The size limit below also holds for rough bounds,
    // margin included, and is checked before the bitmap is allocated.
    const int width = std::max(1, RoundToInt(box.Size.X * sprite.Detail));
    const int height = std::max(1, RoundToInt(box.Size.Y * sprite.Detail));
    if (std::max(width, height) > MaxSpriteTexels)
        throw BakeError(sprite.Place,
                        fmt::format("'{}' would take {} x {} texels; lower its detail", sprite.Name, width, height));

    Raster raster{Bitmap(width, height), box};
    const CairoCanvas canvas(raster.Image);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    rsvg_handle_render_document(Open(sprite, box).get(), canvas.Context(), &viewport, &error);
    Check(error, sprite);
    return raster;
}

// Leaves one clear texel all round, so that the edges stay smooth when the sprite is turned.
Raster Trim(const Raster& raster, const SpriteRecipe& sprite) {
    const Bitmap& image = raster.Image;
    int left = image.Width, top = image.Height, right = -1, bottom = -1;
    for (int y = 0; y < image.Height; ++y) {
        for (int x = 0; x < image.Width; ++x) {
            // Colours are premultiplied, so a fully clear texel is 0 as a whole.
            if (image.At(x, y) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = y;
        }
    }
    if (right < 0)
        throw BakeError(sprite.Place, fmt::format("'{}' draws nothing", sprite.Name));

    // One for the inclusive range and two for the clear edge: columns 5 to 9 give a width of 7.
    Bitmap trimmed(right - left + 3, bottom - top + 3);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x)
            trimmed.At(x - left + 1, y - top + 1) = image.At(x, y);
    }
    const auto inPixels = [&](float x, float y) { return Vec2{x, y} / sprite.Detail; };
    // Moves the box along with the cut, so the picture keeps its place in the drawing and the
    // pivot still fits. At detail 2, a left of 5 moves the corner by 4 / 2 = 2 pixels.
    const ArtBox box{raster.Box.Corner + inPixels(left - 1, top - 1), inPixels(trimmed.Width, trimmed.Height)};
    return {std::move(trimmed), box};
}

std::string Pack(const Raster& raster) {
    const RasterHeader header{raster.Image.Width, raster.Image.Height, raster.Box};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(raster.Image.Pixels.data()),
                 std::span(raster.Image.Pixels).size_bytes());
    return Gzip(bytes);
}

Raster Unpack(const std::string& packed, const BakeContext& context) {
    const std::optional<std::string> bytes = Gunzip(packed);
    if (!bytes)
        throw BakeError(context.Cache.string(), "the cache is damaged; delete it");
    RasterHeader header{};
    std::memcpy(&header, bytes->data(), sizeof header);
    Raster raster{Bitmap(header.Width, header.Height), header.Box};
    std::memcpy(raster.Image.Pixels.data(), bytes->data() + sizeof header, bytes->size() - sizeof header);
    return raster;
}

} // namespace

// Serves as the cache key and, hashed, tells SpriteGroup which sprites can share a picture. Name,
// pivot, slice and unit are left out because they do not change the pixels.
std::string PixelRecipeOf(const SpriteRecipe& sprite) {
    // Raise this whenever the same drawing would give other pixels.
    constexpr int Version = 1;
    const ArtBox box = sprite.Box.value_or(ArtBox{});
    return fmt::format("raster {} {} {} {} {} {} {}", Version, sprite.Detail, box.Corner.X, box.Corner.Y, box.Size.X,
                       box.Size.Y, sprite.Drawing);
}

Raster Rasterise(const SpriteRecipe& sprite, const BakeContext& context) {
    const auto draw = [&] {
        return Pack(sprite.Box ? Draw(sprite, *sprite.Box) : Trim(Draw(sprite, RoughBounds(sprite)), sprite));
    };
    // A newly drawn raster is packed and unpacked as well, so it takes the same path as a cached
    // one.
    return Unpack(context.Cached(PixelRecipeOf(sprite), draw), context);
}

} // namespace brackwold
