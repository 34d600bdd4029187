#pragma once

#include "base/inject/inject.h"
#include "game/economy/item_dto.h"

#include <string>

namespace brackwold {

class IShopModel;

/// What a purchase of a store product grants: the offer's payouts, and its first-time bonus while that applies.
class IIapPayoutProvider {
public:
    virtual ~IIapPayoutProvider() = default;

    /// Read before the purchase is recorded, so that the first one carries the bonus. Throws for an unknown store id.
    virtual ItemList GetPayout(const std::string& iapStoreId) const = 0;
};

class IapPayoutProvider final : public IIapPayoutProvider {
public:
    ItemList GetPayout(const std::string& iapStoreId) const override;

private:
    const IShopModel& _shop = Inject();
};

} // namespace brackwold
