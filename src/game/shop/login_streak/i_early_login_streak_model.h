#pragma once

#include "base/reactive/reactive_property.h"
#include "game/run/player/hero_id.h"

namespace brackwold {

/// A new player's welcome: for a window of days after the savegame was made, one configured reward a local day, in
/// order, from the day after the first start. It ends for good when all are taken or the window has passed.
class IEarlyLoginStreakModel {
public:
    virtual ~IEarlyLoginStreakModel() = default;

    /// The rewards claimed so far.
    virtual const ReactiveProperty<int>& EarlyLoginStreakIndex() const = 0;
    virtual bool CanClaim() const = 0;
    virtual bool HasCollectedAllRewards() const = 0;
    /// Claims the next reward. Ask CanClaim first.
    virtual void ClaimCurrentEarlyLoginStreak() = 0;
    /// Whether the early streak is still a way to unlock that hero.
    virtual bool CanUnlockHero(HeroId hero) const = 0;
};

} // namespace brackwold
