#pragma once

#include "bake/core/bake_context.h"

namespace brackwold {

/// The timed events' schedule bundles, under assets/bundles/, go out as they are, and the boss events' are made from
/// their kits in assets/schedules/ into baked/bundles/. The bake records each one's CRC-32 and hash in
/// baked/bundles.json, which is what a schedule entry names.
void BakeBundles(const BakeContext& context);

} // namespace brackwold
