#pragma once

#include "bake/sound/recipe.h"
#include "bake/sound/recording.h"

namespace brackwold {

/// One take of an effect, matched in loudness. The same recipe and take always give the same samples.
/// Throws when a value makes no sense.
Recording Synthesise(const SoundRecipe& recipe, int take);

} // namespace brackwold
