#pragma once

#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/modes/adventure/i_adventure_model.h"

namespace brackwold {

NAMED_ENUM(AdventureGateUnlockState, WaitingToStart, Unlocking, ReadyToMoveOn);
/// What the gate panel shows: an unlock state, or a gate the player cannot act on yet.
NAMED_ENUM(AdventureGateState, Preview = -1, WaitingToStart = 0, Unlocking, ReadyToMoveOn);

/// The one gate whose timer runs, resumed from the savegame's record at each start of the main screen.
class IAdventureGateUnlockModel {
public:
    virtual ~IAdventureGateUnlockModel() = default;

    virtual const ReactiveProperty<AdventureGateUnlockState>& UnlockState() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeftGate() const = 0;
    /// True while the gate is open and waits for the player.
    virtual const ReactiveProperty<bool>& ShowNotification() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeftAdCooldown() const = 0;
    virtual void SetGateUnlocked() = 0;
    /// The tile's own duration, or the adventure's default.
    virtual float GetTotalUnlockTimeInHours(AdventureTileId tile) const = 0;
};

/// What the gate tile in the panel offers: ads left and what one removes, the gem price, and the actions.
class IAdventureGateModel {
public:
    virtual ~IAdventureGateModel() = default;

    virtual const ReactiveProperty<int>& AdsAvailable() const = 0;
    /// Seconds that one ad removes.
    virtual const ReactiveProperty<double>& AdPayOut() const = 0;
    virtual const ReactiveProperty<bool>& IsGemsPurchaseAvailable() const = 0;
    virtual const ReactiveProperty<int>& GemsPurchasePrice() const = 0;
    virtual const ReactiveProperty<bool>& CanBuyGemsPurchase() const = 0;
    virtual const ReactiveProperty<AdventureGateState>& AdventureGateState() const = 0;
    /// Without the ads' reductions.
    virtual double TotalSecondsForGate() const = 0;
    virtual const ReactiveProperty<double>& SecondsLeftToUnlock() const = 0;
    virtual const ReactiveProperty<double>& AdCooldown() const = 0;
    /// An ad watched to its end, or the gems that open the gate now. Throws "Not handled monetization type: {0}"
    /// for the others.
    virtual void PurchaseItem(AdventureMonetizationType type) = 0;
    virtual void SetGateForTile(AdventureTileId tile, bool canSelect) = 0;
    /// Starts the timer at the server's time; false when the server did not answer. Throws "Timer already active".
    virtual Task<bool> TryStartTimer() = 0;
    virtual void MoveOnFromGate() = 0;
};

} // namespace brackwold
