#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

class ITimeLimitedEventSummaryModel {
public:
    virtual ~ITimeLimitedEventSummaryModel() = default;

    virtual int Participants() const = 0;
    /// The best medal claimed: 0 is Iron.
    virtual int RewardTier() const = 0;
    /// The share of the other participants ranked below the player, in percent.
    virtual int BetterThan() const = 0;
    virtual int Position() const = 0;
    virtual const ReactiveProperty<bool>& SummaryAvailable() const = 0;
    virtual void SetSummaryViewed() = 0;
    virtual int EventId() const = 0;
};

class ICheatTimeLimitedEventSummaryModel {
public:
    virtual ~ICheatTimeLimitedEventSummaryModel() = default;
    virtual void ShowSummaryFor(int eventId) = 0;
};

} // namespace brackwold
