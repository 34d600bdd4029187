#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task.h"
#include "base/tasks/task_owner.h"
#include "engine/device/store_platform.h"

#include <set>
#include <vector>

namespace brackwold {

class BoundSavegame;
class IAuthenticationModel;
class IAuthenticationService;
class IBackendService;
class IIapCatalogue;
class IIapPayoutProvider;
class IIapPersistence;
class IIapService;
class IPurchaseDeliveryGate;
class ILogger;
class ISavegameService;
class IStoreProvider;
class IToasterMessageModel;
class ITransactionProcessor;
struct PurchaseFailedDto;

/// Grants what the store delivers, once for each transaction. A delivery is granted only when the backend accepts
/// its receipt, and confirmed to the store only once the grant is saved in the savegame that the scope's records belong
/// to: until then the store keeps it, and delivers it again at the next start or to the next scope. While a savegame
/// is being adopted in place of that one, the grant and the confirmation wait to see which of the two is kept. One
/// whose receipt the backend refuses is confirmed with nothing granted; one that the backend cannot check yet waits. A
/// transaction that was granted before, or a restored purchase that the savegame already holds, is only confirmed.
class IapPurchaseProcessor final : public IInitializable, public TaskOwner {
public:
    /// How long a receipt waits before it is shown to a backend that could not be reached.
    static constexpr float RetrySeconds = 10;

    void Initialize() override;

private:
    enum class Verdict { Accepted, Refused };

    Task<> Grant(StoreProduct product, bool confirm);
    Task<Verdict> Verify(StoreProduct product);
    void Regrant(const PurchaseFailedDto& failure);
    bool IsOwnedAlready(const StoreProduct& product);
    /// Until every feature can tell what the product grants.
    Task<> AwaitGates(std::string storeId);

    IStoreProvider& _store = Inject();
    IIapService& _iapService = Inject();
    const IIapCatalogue& _catalogue = Inject();
    ITransactionProcessor& _transactions = Inject();
    IIapPayoutProvider& _payouts = Inject();
    IIapPersistence& _purchases = Inject();
    ISavegameService& _savegame = Inject();
    const BoundSavegame& _bound = Inject();
    IBackendService& _backend = Inject();
    IAuthenticationService& _authentication = Inject();
    const IAuthenticationModel& _authenticationModel = Inject();
    IToasterMessageModel& _toaster = Inject();
    ILogger& _logger = Inject();
    IDisposer& _disposer = Inject();
    std::vector<IPurchaseDeliveryGate*> _gates = InjectAll();
    /// Transactions whose receipts are being checked, so that one delivered twice meanwhile is granted once.
    std::set<std::string> _inFlight;
};

} // namespace brackwold
