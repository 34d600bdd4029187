/*
 * Holds the saved progress of the league event and the reactive view of it that the other models
 * watch. Most properties wrap a field of the savegame, so that setting the property also stores
 * the value. The claims of the current event are the exception: they live in a map by event id and
 * are copied into a separate property whenever the id changes. Several getters return the writable
 * property itself, so callers change the saved state through them.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/records/record.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brackwold {

class TimeLimitedEventConfig;
class IStatisticsPersistence;

/// An event's offer whose payment the store has not delivered yet, and the event it was bought in.
struct TimeLimitedEventOfferPurchaseSavegame {
    std::string StoreId;
    // Kept with the purchase because the payment may arrive when another event is already running.
    int EventId = 0;
    RECORD(TimeLimitedEventOfferPurchaseSavegame, StoreId, EventId);
};

struct TimeLimitedEventSavegame {
    static constexpr const char* SectionKey = "TimeLimitedEvent";

    /// Medals claimed, by event id, for every event ever played.
    OrderedDictionary<int, int> CollectedRewardsPerEvent;
    // Zero until the first event is set up; ParseEventId builds the later values.
    int CurrentEventId = 0;
    // Changes only in SetupEvent. A demotion gives the running event a new id but leaves this one
    // alone.
    int PreviousEventId = 0;
    int CurrentLeague = 1;
    // The league before the latest SetLeague call, which may equal the current one. After a
    // demotion from 3 to 2 it is 3, and being higher than the current league it bars a second
    // demotion in a row.
    int PreviousLeague = 1;
    // Only rises: the setter of _currentLeague keeps the larger value, so a demotion leaves it.
    int HighestLeague = 1;
    DateTimeOffset EventEndDateUtc;
    DateTimeOffset EventStartDateUtc;
    // Belongs to the current event and is emptied by a new event and by a demotion.
    OrderedDictionary<int, int> PurchasedIapIdToAmount;
    bool IsActive = false;
    bool IsEnabled = false;
    bool IsActiveOnServer = false;
    /// Runs paid with gems in the current event.
    int TicketsBought = 0;
    bool WelcomeMessageShown = false;
    /// Of the event before the current one.
    bool SummaryShown = true;
    /// Of every event.
    std::vector<TimeLimitedEventOfferPurchaseSavegame> OpenOfferPurchases;
    RECORD(TimeLimitedEventSavegame, CollectedRewardsPerEvent, CurrentEventId, PreviousEventId, CurrentLeague,
           PreviousLeague, HighestLeague, EventEndDateUtc, EventStartDateUtc, PurchasedIapIdToAmount, IsActive,
           IsEnabled, IsActiveOnServer, TicketsBought, WelcomeMessageShown, SummaryShown, OpenOfferPurchases);
};

class TimeLimitedEventPersistence final : public ITimeLimitedEventPersistence,
                                          public ICheatTimeLimitedEventPersistence {
public:
    /// An event closed with fewer medals than this, but some, demotes.
    static constexpr int BronzeTier = 2;

    /// The digits of the start's UTC date followed by the league in two: 5 March 2024 in league 2 is 2024030502.
    static int ParseEventId(DateTimeOffset start, int league);

    void ClaimReward() override;
    const ReactiveProperty<DateTimeOffset>& EndDateUtc() const override { return _endDate; }
    const ReactiveProperty<DateTimeOffset>& StartDateUtc() const override { return _startDate; }
    const ReactiveProperty<int>& RewardsClaimed() const override { return _rewardsClaimed; }
    void SetupEvent(DateTimeOffset start, DateTimeOffset end) override;
    const ReactiveProperty<int>& EventID() const override { return _eventId; }
    OrderedDictionary<int, int> EventsRewardsCollected() const override;
    ReactiveProperty<bool>& IsActiveOnServer() override { return _isActiveOnServer; }
    void AddPurchasedIap(int iapId) override;
    // Not const, because asking for an id for the first time creates its counter.
    const ReactiveProperty<int>& GetPurchasedAmount(int iapId) override { return Purchases(iapId); }
    void KeepOfferPurchase(const std::string& storeId, int eventId) override;
    std::optional<int> TakeOfferPurchase(const std::string& storeId) override;
    int PreviousEventId() const override { return _savegame.PreviousEventId; }
    const ReactiveProperty<int>& CurrentLeague() const override { return _currentLeague; }
    ReactiveProperty<int>& TicketEventsBoughtWithGems() override { return _ticketsBought; }
    ReactiveProperty<bool>& IsEnabled() override { return _isEnabled; }
    int HighestLeague() const override { return _savegame.HighestLeague; }
    int PreviousLeague() const override { return _savegame.PreviousLeague; }
    bool WelcomeMessageShown() const override { return _savegame.WelcomeMessageShown; }
    void SetWelcomeMessageShown(bool shown) override { _savegame.WelcomeMessageShown = shown; }
    bool SummaryShown() const override { return _savegame.SummaryShown; }
    void SetSummaryShown(bool shown) override { _savegame.SummaryShown = shown; }
    ReactiveProperty<bool>& IsActive() override { return _isActive; }
    void SetLeague(int league) override;
    // Moves the end alone. The id comes from the start and the league, so the event, its claims
    // and its purchases stay the same.
    void UpdateEndTime(DateTimeOffset end) override { _endDate.Set(end); }
    void Demote() override;

    // Stores a count for whichever event is named, and touches the live count only if that event
    // is the current one.
    void SetRewardCollected(int eventId, int tierCount) override;

private:
    ReactiveProperty<int>& Purchases(int iapId);
    void ResetPurchasesAndGemRuns();
    // Zero for an event without an entry, without adding one.
    int StoredClaims(int eventId) const { return _savegame.CollectedRewardsPerEvent.GetValueOrDefault(eventId); }

    // Has to stay ahead of the properties below: members are initialised in the order of
    // declaration, and their initialisers read the savegame.
    TimeLimitedEventSavegame& _savegame = Inject();
    Lazy<IStatisticsPersistence> _statistics;
    const TimeLimitedEventConfig& _config = Inject();
    ReactivePropertyWrapper<DateTimeOffset> _endDate{_savegame.EventEndDateUtc};
    ReactivePropertyWrapper<DateTimeOffset> _startDate{_savegame.EventStartDateUtc};
    ReactivePropertyWrapper<int> _eventId{_savegame.CurrentEventId};
    // Takes a setter of its own because one change has to reach two fields, the league and the
    // highest league.
    ReactivePropertyWrapper<int> _currentLeague{_savegame.CurrentLeague, [this](const int& league) {
                                                    _savegame.CurrentLeague = league;
                                                    _savegame.HighestLeague = std::max(_savegame.HighestLeague, league);
                                                }};
    ReactivePropertyWrapper<bool> _isActive{_savegame.IsActive};
    ReactivePropertyWrapper<bool> _isEnabled{_savegame.IsEnabled};
    ReactivePropertyWrapper<bool> _isActiveOnServer{_savegame.IsActiveOnServer};
    ReactivePropertyWrapper<int> _ticketsBought{_savegame.TicketsBought};
    // Not tied to the savegame: whoever changes it has to keep CollectedRewardsPerEvent in step,
    // as ClaimReward and SetRewardCollected do.
    ReactiveProperty<int> _rewardsClaimed{StoredClaims(_savegame.CurrentEventId)};
    // Filled on demand by Purchases, one counter for each id asked for. Entries stay for the life
    // of this object, since callers hold references to them.
    std::map<int, std::unique_ptr<ReactivePropertyWrapper<int>>> _purchases;
};

} // namespace brackwold
