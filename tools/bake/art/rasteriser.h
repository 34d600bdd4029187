#pragma once

#include "bake/art/art_plan.h"
#include "bake/art/bitmap.h"

namespace brackwold {

inline constexpr int MaxSpriteTexels = 2040;

/// A drawn sprite, and the part of its drawing that the pixels cover.
struct Raster {
    Bitmap Image;
    ArtBox Box;
};

/// Equal for sprites whose pixels are equal.
std::string PixelRecipeOf(const SpriteRecipe& sprite);

/// Draws a sprite, or takes it from the cache.
Raster Rasterise(const SpriteRecipe& sprite, const BakeContext& context);

} // namespace brackwold
