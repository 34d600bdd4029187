/*
 * Takes purchase records and drops them, so code that reports a purchase runs unchanged. The
 * binding is made when the savegame scope is installed.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/shop/iap/i_iap_persistence.h"

namespace brackwold {
namespace {

class NoPurchaseRecords final : public IIapPersistence {
public:
    // The parameters stay unnamed because neither the id nor the time is kept.
    void AddPurchasedIap(const std::string&, DateTimeOffset) override {}
};

const Pending purchases(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoPurchaseRecords, IIapPersistence>();
});

} // namespace
} // namespace brackwold
