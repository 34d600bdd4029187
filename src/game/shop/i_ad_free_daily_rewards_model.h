#pragma once

namespace brackwold {

/// The shop's free rewards for the day's ads.
class IADFreeDailyRewardsModel {
public:
    virtual ~IADFreeDailyRewardsModel() = default;

    virtual int DailyRewardsCollected() const = 0;
};

} // namespace brackwold
