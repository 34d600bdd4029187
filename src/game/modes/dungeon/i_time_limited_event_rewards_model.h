#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// The tier rewards of the league dungeon event.
class ITimeLimitedEventRewardsModel {
public:
    static constexpr int GoldTier = 4;

    virtual ~ITimeLimitedEventRewardsModel() = default;

    virtual const ReactiveProperty<int>& RewardsClaimed() const = 0;
};

} // namespace brackwold
