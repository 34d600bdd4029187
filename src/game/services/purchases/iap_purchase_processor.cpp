#include "game/services/purchases/iap_purchase_processor.h"

#include "base/tasks/waits.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/i_transaction_processor.h"
#include "game/localisation/script_localization.h"
#include "game/online/auth/i_authentication_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/backend/i_backend_service.h"
#include "game/persistence/bound_savegame.h"
#include "game/persistence/i_savegame_service.h"
#include "game/services/purchases/i_purchase_delivery_gate.h"
#include "game/services/purchases/iap_payout_provider.h"
#include "game/services/purchases/store_listener.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/iap/i_iap_persistence.h"
#include "game/ui/messages/i_toaster_message_model.h"

namespace brackwold {

void IapPurchaseProcessor::Initialize() {
    _logger.SetTag("IapPurchaseProcessor");
    _store.OnPurchasePending()
        .Subscribe([this](const PendingPurchaseEvent& pending) { Grant(pending.Product, true).Forget(); })
        .AddTo(_disposer);
    _iapService.OnPurchaseFailed()
        .Filter([](const PurchaseFailedDto& failure) {
            return failure.Product.Definition.Kind == StoreProductKind::NonConsumable &&
                   failure.Reason == StorePurchaseFailureReason::DuplicateTransaction;
        })
        .Subscribe([this](const PurchaseFailedDto& failure) { Regrant(failure); })
        .AddTo(_disposer);
}

void IapPurchaseProcessor::Regrant(const PurchaseFailedDto& failure) {
    // The store says that the player owns it. The savegame may not know, as after a new install.
    const IIapDefinitionData* const* entry =
        _catalogue.IapsByStoreIdDictionary().Find(failure.Product.Definition.StoreId);
    if (!entry || _purchases.GetPurchasedAmount((*entry)->Id()).Value() > 0)
        return;
    if (failure.Product.Receipt.empty()) {
        _logger.Error("The store says that {} is owned, but shows no receipt for it",
                      failure.Product.Definition.StoreId);
        return;
    }
    // Taken back, not bought now: nothing was paid this time, so no quest, revenue or spending counts it.
    StoreProduct owned = failure.Product;
    owned.IsRestored = true;
    Grant(std::move(owned), false).Forget();
}

bool IapPurchaseProcessor::IsOwnedAlready(const StoreProduct& product) {
    if (_purchases.WasTransactionGranted(product.TransactionId))
        return true;
    // A restore delivers what was bought before; a savegame that holds it already gets nothing more.
    const IIapDefinitionData* const* entry = _catalogue.IapsByStoreIdDictionary().Find(product.Definition.StoreId);
    return product.IsRestored && entry && (*entry)->ProductType() != StoreProductKind::Consumable &&
           _purchases.GetPurchasedAmount((*entry)->Id()).Value() > 0;
}

Task<> IapPurchaseProcessor::Grant(StoreProduct product, bool confirm) {
    const std::string transaction = product.TransactionId;
    if (!_inFlight.insert(transaction).second)
        co_return;
    const Finally done([this, transaction] { _inFlight.erase(transaction); });
    bool isGranted = false;
    if (!IsOwnedAlready(product)) {
        if (co_await Verify(product) == Verdict::Refused) {
            _iapService.ReleaseRefusedPurchase(product);
            co_return;
        }
        co_await AwaitGates(product.Definition.StoreId);
        // Granted now, it would go into a savegame that may be about to be replaced.
        co_await _bound.Settled();
        // The waits may have let the same transaction through another road.
        if (!IsOwnedAlready(product)) {
            for (IPurchaseDeliveryGate* gate : _gates)
                gate->OnDelivering(product.Definition.StoreId);
            const std::string& storeId = product.Definition.StoreId;
            // A restore brings back what was paid before: the first payment carried the first-time bonus.
            const ItemList payout =
                product.IsRestored ? _payouts.GetRedeliveredPayout(storeId) : _payouts.GetPayout(storeId);
            // The offer's records of the purchase ride on its grant, so that one save holds both, and the transaction
            // id that makes the grant once makes them once too.
            _transactions.Process(
                TransactionData::Iap(payout, {storeId, transaction, product.IsRestored}).With([this, storeId] {
                    _payouts.RecordPurchase(storeId);
                }),
                true, true, true);
            isGranted = true;
        }
    }
    // Granted now or earlier, it is closed at the store only once a savegame that holds it is on the disk. One granted
    // while saves failed comes again, as to the scopes that a change of language builds anew, and finds itself granted.
    if ((isGranted || confirm) && !_savegame.Save()) {
        // The store keeps it: the next start delivers it again, and the savegame decides then.
        _logger.Warning("A purchase of {} waits for the savegame to be written", product.Definition.StoreId);
        co_return;
    }
    // A savegame adopted meanwhile, as from the cloud, holds nothing of what this scope's records were given: the store
    // keeps the purchase, and delivers it again to the scope that the reload binds to the adopted savegame.
    co_await _bound.Settled();
    if (_bound.IsReplaced())
        co_return;
    if (confirm)
        _iapService.ConfirmPendingPurchase(product);
}

Task<> IapPurchaseProcessor::AwaitGates(std::string storeId) {
    for (IPurchaseDeliveryGate* gate : _gates)
        while (!gate->CanDeliver(storeId))
            co_await FirstValue(gate->OnCanDeliverChanged());
}

Task<IapPurchaseProcessor::Verdict> IapPurchaseProcessor::Verify(StoreProduct product) {
    const VerifyReceiptRequest request{product.Receipt, product.TransactionId, product.Definition.StoreId};
    // The player paid and sees nothing come of it yet: they hear once why, and then the grant when it comes.
    bool isToldOfTheWait = false;
    const auto tellOfTheWait = [&] {
        if (!std::exchange(isToldOfTheWait, true))
            _toaster.Show(ScriptLocalization::purchase_waits_for_server());
    };
    while (true) {
        // The check needs the player's account: before the sign-in it could only be refused as unknown.
        if (!_authentication.IsAuthenticated().Value()) {
            // A player who signed out is not signed in again by the game: only they can let the purchase through.
            if (_authenticationModel.GetState() == AuthenticationType::SignedOut) {
                _toaster.Show(ScriptLocalization::purchase_waits_for_sign_in());
                isToldOfTheWait = true;
            } else {
                tellOfTheWait();
            }
            co_await FirstValue(_authentication.IsAuthenticated().IfTrue());
        }
        const BackendResult<EmptyResponse> result = co_await _backend.VerifyReceipt(request, {});
        if (result.Success())
            co_return Verdict::Accepted;
        const bool isRefused = (result.ResultType == BackendResultType::BackendErrorCode &&
                                result.ErrorCode == static_cast<int>(BackendResponseCodes::ReceiptRefused)) ||
                               (result.ResultType == BackendResultType::FunctionsErrorCode &&
                                result.ErrorCode == static_cast<int>(CallableStatusCode::InvalidArgument));
        // A receipt that the backend checked and refused, or a request that it cannot read, fares no better the next
        // time: it is closed without a grant. A backend that fails or cannot be reached decides nothing.
        if (isRefused) {
            _logger.Error("The receipt for a purchase of {} was refused, and it was closed with nothing granted: {}",
                          product.Definition.StoreId, result.ErrorMessage);
            co_return Verdict::Refused;
        }
        // Nothing is granted without the check, and nothing is lost by waiting: the store keeps the purchase.
        _logger.Warning("The receipt for {} waits for the backend: {}", product.Definition.StoreId,
                        result.ErrorMessage);
        tellOfTheWait();
        co_await AwaitSeconds(RetrySeconds, {}, TimeType::Real);
    }
}

} // namespace brackwold
