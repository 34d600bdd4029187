#pragma once

namespace brackwold {

struct BakeContext;

/// Turns the recipes and scores of assets/audio into baked/audio/NAME.wav, and lists each name with its length in
/// seconds in baked/audio/index.txt.
void BakeSounds(const BakeContext& context);

} // namespace brackwold
