#pragma once

#include "base/inject/inject.h"
#include "game/economy/item_dto.h"

#include <string>

namespace brackwold {

class IIapPackageModel;
class IShopModel;

/// What a purchase of a store product grants: the offer's payouts, and its first-time bonus while that applies.
class IIapPayoutProvider {
public:
    virtual ~IIapPayoutProvider() = default;

    /// Read before the purchase is recorded, so that the first one carries the bonus. Throws for an unknown store id.
    virtual ItemList GetPayout(const std::string& iapStoreId) const = 0;
    /// What a delivery that is no new payment grants (a restore, an owned product taken back, the operators' delivery
    /// of an earlier purchase): the offer's payouts, never its first-time bonus, which its first payment carried.
    virtual ItemList GetRedeliveredPayout(const std::string& iapStoreId) const = 0;
    /// Writes the offer's own records of a purchase (IIapPackageModel::RecordPurchase). A consequence of the grant's
    /// transaction. Throws for an unknown store id.
    virtual void RecordPurchase(const std::string& iapStoreId) const = 0;
};

class IapPayoutProvider final : public IIapPayoutProvider {
public:
    ItemList GetPayout(const std::string& iapStoreId) const override;
    ItemList GetRedeliveredPayout(const std::string& iapStoreId) const override;
    void RecordPurchase(const std::string& iapStoreId) const override;

private:
    IIapPackageModel& Package(const std::string& iapStoreId) const;

    const IShopModel& _shop = Inject();
};

} // namespace brackwold
