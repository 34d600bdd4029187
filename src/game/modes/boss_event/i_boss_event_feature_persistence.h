#pragma once

#include "base/reactive/reactive_property.h"
#include "game/run/player/hero_id.h"

#include <cstdint>
#include <optional>

namespace brackwold {

/// The player's results in each boss event.
class IBossEventFeaturePersistence {
public:
    virtual ~IBossEventFeaturePersistence() = default;

    /// Empty when the savegame has no record of that event.
    virtual std::optional<std::int64_t> BestScore(int eventId) const = 0;
    virtual void IncrementRunsCompleted(int eventId) = 0;
    virtual void TryUpdateScore(int eventId, std::int64_t score, int bossLevel, HeroId hero) = 0;
    /// Whether the boss event's offer of that catalogue id was bought.
    virtual const ReactiveProperty<bool>& GetIsPurchasedProperty(int iapId) = 0;

    // Read by the event hub and the carousel.
    /// The event before the current one; empty when the savegame holds none.
    virtual std::optional<int> PreviousId() const = 0;
    /// The previous event's results are in and its rewards are still to be settled.
    virtual const ReactiveProperty<bool>& CanCollectReward() const = 0;
};

} // namespace brackwold
