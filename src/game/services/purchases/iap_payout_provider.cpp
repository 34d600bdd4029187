/*
 * Looks an offer up in the shop by store id at each call, and reads its payout from it or has it
 * record a purchase.
 */
#include "game/services/purchases/iap_payout_provider.h"

#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"

#include <stdexcept>

namespace brackwold {

IIapPackageModel& IapPayoutProvider::Package(const std::string& iapStoreId) const {
    // Find yields a pointer to the stored pointer, null for an unknown id.
    IIapPackageModel* const* package = _shop.IapsByStoreId().Find(iapStoreId);
    if (!package)
        throw std::invalid_argument("Iap not found for store id " + iapStoreId);
    return **package;
}

ItemList IapPayoutProvider::GetPayout(const std::string& iapStoreId) const {
    const IIapPackageModel& package = Package(iapStoreId);
    // A copy, so that appending the bonus leaves the offer's own list as it was: two payouts and
    // one bonus item return three entries.
    ItemList payout = package.Payouts().Value();
    if (package.HasFirstTimePurchaseBonus().Value()) {
        const ItemList& bonus = package.FirstTimeBonusPayouts().Value();
        payout.insert(payout.end(), bonus.begin(), bonus.end());
    }
    return payout;
}

ItemList IapPayoutProvider::GetRedeliveredPayout(const std::string& iapStoreId) const {
    return Package(iapStoreId).Payouts().Value();
}

void IapPayoutProvider::RecordPurchase(const std::string& iapStoreId) const {
    Package(iapStoreId).RecordPurchase();
}

} // namespace brackwold
