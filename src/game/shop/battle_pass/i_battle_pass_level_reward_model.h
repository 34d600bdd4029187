#pragma once

namespace brackwold {

/// Pays a run's battle points.
class IBattlePassLevelRewardModel {
public:
    virtual ~IBattlePassLevelRewardModel() = default;

    virtual void GiveFullBpRewards() = 0;
    virtual void GiveFailRewards(int completedWaves) = 0;
};

} // namespace brackwold
