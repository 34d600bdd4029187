#pragma once

#include "bake/art/bitmap.h"
#include "bake/core/bake_context.h"

#include <span>

namespace brackwold {

/// A labelled picture of the sprites whose name or source file (below assets/art) begins with `prefix`.
Bitmap SpriteSheet(const BakeContext& context, const std::string& prefix);

/// The figures whose name or source file begins with `prefix`, each at a few moments of the given clips. With no clips
/// it shows one pose of each figure; "all" stands for every clip.
Bitmap FigureSheet(const BakeContext& context, const std::string& prefix, std::span<const std::string> clips);

} // namespace brackwold
