#pragma once

#include "base/reactive/reactive_property.h"
#include "game/modes/boss_event/boss_event_savegame.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brackwold {

/// The player's progress in the boss event: the league, lifetime records and the records of the current and the
/// previous event. Each change is in the savegame before anyone hears of it.
class IBossEventFeaturePersistence {
public:
    virtual ~IBossEventFeaturePersistence() = default;

    /// Starts a new event's record; the ending one is kept as the previous event if the player took part in it.
    /// Throws std::invalid_argument for a non-empty id equal to the current one.
    virtual void ResetProgress(const std::string& newEventId) = 0;
    virtual const ReactiveProperty<std::string>& CurrentId() const = 0;
    virtual const std::string& PreviousId() const = 0;
    /// Raising it raises the highest league too.
    virtual ReactiveProperty<int>& CurrentLeague() = 0;
    /// The player took part in the previous event, and it has not been settled.
    virtual const ReactiveProperty<bool>& CanCollectReward() const = 0;
    virtual ReactiveProperty<int>& TicketsBoughtWithGems() = 0;
    virtual int HighestLeague() const = 0;
    virtual std::int64_t HighestScore() const = 0;
    virtual ReactiveProperty<int>& Rank1ReachedCount() = 0;
    virtual ReactiveProperty<int>& Rank2ReachedCount() = 0;
    virtual ReactiveProperty<int>& Rank3ReachedCount() = 0;
    /// Keeps a finished run's score when it beats the event's best, and marks it for upload. Unknown ids change
    /// nothing.
    virtual void TryUpdateScore(const std::string& eventId, std::int64_t score, int bossLevel, HeroId hero) = 0;
    /// The current record, then the previous one; null for neither. The record keeps its address.
    virtual BossEventSavegame* TryGetSavegame(const std::string& id) = 0;
    virtual const BossEventSavegame* TryGetSavegame(const std::string& id) const = 0;
    /// Marks the previous event settled, if it has that id.
    virtual void SetRewardsCollected(const std::string& eventId) = 0;
    virtual void IncrementRunsCompleted(const std::string& eventId) = 0;
    /// Whether the event's offer of that catalogue id was bought during the current event.
    virtual ReactiveProperty<bool>& GetIsPurchasedProperty(int iapId) = 0;
    /// The event's offers bought and not yet delivered.
    virtual std::vector<BossEventOfferPurchaseSavegame>& OpenOfferPurchases() = 0;
};

} // namespace brackwold
