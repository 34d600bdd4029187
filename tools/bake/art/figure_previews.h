#pragma once

#include "bake/art/art_plan.h"
#include "bake/core/bake_context.h"

namespace brackwold {

/// The longest side of a preview, in texels: a little more than the tiles that list enemies show.
inline constexpr float PreviewTexels = 128;

/// Adds a small picture of every figure at rest, `previews/` and its name, for panels that show figures small. The
/// previews of one group of figures share pages of their own, so such a panel holds none of the field's pages.
void AddFigurePreviews(ArtPlan& plan, const BakeContext& context);

} // namespace brackwold
