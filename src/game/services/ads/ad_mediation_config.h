#pragma once

#include "base/records/record.h"

#include <algorithm>
#include <string>
#include <vector>

namespace brackwold {

struct AdUnitId {
    bool Enabled = false;
    std::string Id;

    RECORD(AdUnitId, Enabled, Id);
};

struct AdMediationConfig {
    /// Without one the platform is never started.
    std::string SdkKey;
    AdUnitId RewardedAdUnit;
    AdUnitId InterstitialAdUnit;
    /// Seconds before each retry of a failed load. There is at least one, and the last repeats.
    std::vector<int> RetryIntervals;
    /// How long a button shows that an ad is loading before it says that there is none.
    int TimeoutInSeconds = 0;

    int GetRetryInterval(int retryCount) const {
        return RetryIntervals.at(std::min<std::size_t>(retryCount, RetryIntervals.size() - 1));
    }

    RECORD(AdMediationConfig, SdkKey, RewardedAdUnit, InterstitialAdUnit, Required(RetryIntervals), TimeoutInSeconds);
};

} // namespace brackwold
