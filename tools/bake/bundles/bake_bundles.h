#pragma once

#include "bake/core/bake_context.h"

namespace brackwold {

/// The timed events' schedule bundles, under assets/bundles/, go out as they are, and the dated rules of
/// assets/schedules/ into baked/bundles/rules/, from which the service makes the bundles of any date. The bake records
/// each authored bundle's CRC-32 and hash in baked/bundles.json, which is what a schedule entry names.
void BakeBundles(const BakeContext& context);

} // namespace brackwold
