#pragma once

#include "base/reactive/observable.h"

#include <string>

namespace brackwold {

/// A feature whose products grant what only it can tell, and only once it knows enough (a reward road before its
/// schedule has loaded). A delivery waits, unconfirmed, until every gate lets it through; the store keeps it meanwhile.
/// Bind it in the savegame scope: `BindInterfacesAsSingleTo<Model, ..., IPurchaseDeliveryGate>()`.
class IPurchaseDeliveryGate {
public:
    virtual ~IPurchaseDeliveryGate() = default;

    virtual bool CanDeliver(const std::string& storeId) const = 0;
    /// Whenever CanDeliver may have changed.
    virtual Observable<Unit> OnCanDeliverChanged() const = 0;
    /// Right before the product's payout is granted, in the same frame.
    virtual void OnDelivering(const std::string& storeId) = 0;
};

} // namespace brackwold
