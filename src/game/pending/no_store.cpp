/*
 * Stands in for the purchase service with a store that stays uninitialised: its product list is
 * empty, lookups find nothing, and requests to buy, confirm or restore do nothing. It is
 * registered for the savegame scope.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/services/purchases/i_iap_service.h"

namespace brackwold {
namespace {

/// Until the store is started, nothing can be bought and every price says "loading".
class NoStore final : public IIapService {
public:
    const ReactiveProperty<bool>& Initialized() const override { return AlwaysFalseProperty(); }
    const std::vector<StoreProduct>& Products() const override { return _none; }
    Observable<ProductWrapper> OnPurchaseCompleted() const override { return {}; }
    Observable<PurchaseFailedDto> OnPurchaseFailed() const override { return {}; }
    void RestoreTransactions() override {}
    bool CanRestoreTransactions() const override { return false; }
    // Null for every id, which matches the empty product list; callers must check before they
    // dereference.
    const StoreProduct* GetProductWithId(const std::string&) const override { return nullptr; }
    void InitiatePurchase(const std::string&) override {}
    void ConfirmPendingPurchase(const StoreProduct&) override {}

private:
    // A member because Products returns a reference, which must outlive the call. Nothing adds to
    // it.
    std::vector<StoreProduct> _none;
};

const Pending store(PendingScope::Savegame,
                    [](Container& container) { container.BindInterfacesAsSingleTo<NoStore, IIapService>(); });

} // namespace
} // namespace brackwold
