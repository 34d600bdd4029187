#pragma once

#include "bake/core/bake_context.h"

namespace brackwold {

/// The timed events' schedule bundles, under assets/bundles/, go out as they are; the bake records each one's CRC-32
/// and hash in baked/bundles.json, which is what an operator's schedule entry names.
void BakeBundles(const BakeContext& context);

} // namespace brackwold
