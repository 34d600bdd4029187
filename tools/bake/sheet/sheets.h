#pragma once

#include "bake/art/bitmap.h"
#include "bake/core/bake_context.h"

namespace brackwold {

/// A labelled picture of the sprites whose name or source file (below assets/art) begins with `prefix`.
Bitmap SpriteSheet(const BakeContext& context, const std::string& prefix);

} // namespace brackwold
