#pragma once

#include "game/shop/packages/i_iap_package_model.h"

namespace brackwold {

/// An offer with a countdown and a "new" mark on its bubble.
class IGenericOfferModel : public virtual IIapPackageModel {
public:
    /// Seconds left on the countdown: 0 before it first starts and once it has ended.
    virtual const ReactiveProperty<double>& SecondsLeft() const = 0;
    /// Null when the offer's bubble carries no mark: then show none.
    virtual const ReactiveProperty<bool>* ShowNotification() const = 0;
    /// The player has seen the offer.
    virtual void Visit() = 0;
    virtual void ClearVisitedNotification() = 0;
};

/// Starts a timed offer's window now, for the cheat menu.
class ICheatTimedOfferModel {
public:
    virtual ~ICheatTimedOfferModel() = default;

    virtual void StartOffer() = 0;
};

} // namespace brackwold
