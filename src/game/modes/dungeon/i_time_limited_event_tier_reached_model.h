#pragma once

namespace brackwold {

/// The reward tiers that a dungeon run climbs.
class ITimeLimitedEventTierReachedModel {
public:
    virtual ~ITimeLimitedEventTierReachedModel() = default;

    virtual bool MaxTierReached() const = 0;
};

} // namespace brackwold
