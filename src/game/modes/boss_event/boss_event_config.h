#pragma once

namespace brackwold {

/// The tuning that all boss events share.
struct BossEventConfig {
    bool IsSurviveTillEndBonusActive = false;
    /// The fraction that outliving the clock adds to the score.
    float SurviveTillEndBonusScoreCoefficient = 0;
};

using IBossEventConfig = BossEventConfig;

} // namespace brackwold
