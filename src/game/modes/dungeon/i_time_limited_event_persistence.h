#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "base/time/date_time_offset.h"

#include <optional>
#include <string>

namespace brackwold {

/// What the league event keeps across restarts. Setting up a new event decides promotion and demotion.
class ITimeLimitedEventPersistence {
public:
    virtual ~ITimeLimitedEventPersistence() = default;

    /// One more medal claimed in the current event.
    virtual void ClaimReward() = 0;
    virtual const ReactiveProperty<DateTimeOffset>& EndDateUtc() const = 0;
    virtual const ReactiveProperty<DateTimeOffset>& StartDateUtc() const = 0;
    virtual const ReactiveProperty<int>& RewardsClaimed() const = 0;
    /// Promotes or demotes by the medals of the ending event, and starts the new one's id and counters.
    virtual void SetupEvent(DateTimeOffset start, DateTimeOffset end) = 0;
    virtual const ReactiveProperty<int>& EventID() const = 0;
    /// Medals claimed by event id, leaving out ids and counts of 0.
    virtual OrderedDictionary<int, int> EventsRewardsCollected() const = 0;
    virtual ReactiveProperty<bool>& IsActiveOnServer() = 0;
    virtual void AddPurchasedIap(int iapId) = 0;
    virtual const ReactiveProperty<int>& GetPurchasedAmount(int iapId) = 0;
    /// Keeps the event that a purchase of an offer was begun in, until the store delivers it.
    virtual void KeepOfferPurchase(const std::string& storeId, int eventId) = 0;
    /// Takes out the event kept with a purchase of the offer, if any.
    virtual std::optional<int> TakeOfferPurchase(const std::string& storeId) = 0;
    virtual int PreviousEventId() const = 0;
    virtual const ReactiveProperty<int>& CurrentLeague() const = 0;
    /// Runs paid with gems in this event; the level starter raises and resets it.
    virtual ReactiveProperty<int>& TicketEventsBoughtWithGems() = 0;
    virtual ReactiveProperty<bool>& IsEnabled() = 0;
    virtual int HighestLeague() const = 0;
    /// Held before the last new event or demotion.
    virtual int PreviousLeague() const = 0;
    virtual bool WelcomeMessageShown() const = 0;
    virtual void SetWelcomeMessageShown(bool shown) = 0;
    virtual bool SummaryShown() const = 0;
    virtual void SetSummaryShown(bool shown) = 0;
    virtual ReactiveProperty<bool>& IsActive() = 0;
    /// Moves to the league's event of the current week, with the claims stored for it; the league changes last.
    virtual void SetLeague(int league) = 0;
    virtual void UpdateEndTime(DateTimeOffset end) = 0;
    /// One league down, while the event runs.
    virtual void Demote() = 0;
};

class ICheatTimeLimitedEventPersistence {
public:
    virtual ~ICheatTimeLimitedEventPersistence() = default;
    virtual void SetRewardCollected(int eventId, int tierCount) = 0;
};

} // namespace brackwold
