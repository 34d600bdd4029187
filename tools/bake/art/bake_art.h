#pragma once

#include "bake/art/art_plan.h"
#include "bake/core/bake_context.h"

namespace brackwold {

/// The icon set, below the project's root.
inline const std::filesystem::path IconSetFile = "node_modules/@iconify-json/game-icons/icons.json";

/// Turns assets/art into atlas/index.txt with its pages, and figures.json.
void BakeArt(const BakeContext& context);

} // namespace brackwold
