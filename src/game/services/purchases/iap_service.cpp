#include "game/services/purchases/iap_service.h"

#include "base/lifetime/disposer.h"
#include "base/reactive/combine.h"
#include "game/app/logging/i_logger.h"
#include "game/localisation/script_localization.h"
#include "game/online/auth/i_authentication_model.h"
#include "game/persistence/i_savegame_service.h"
#include "game/services/purchases/store_listener.h"
#include "game/ui/messages/i_toaster_message_model.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

namespace {

class IapNotInitializedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

void IapService::Initialize() {
    _logger.SetTag("Iaps");
    // Bound before the purchase processor, so this hears of a purchase before it can be granted and confirmed.
    _store.OnPurchasePending()
        .Subscribe([this](const PendingPurchaseEvent& pending) {
            _inFlight.emplace(pending.Product.Definition.StoreId, pending.Product.TransactionId);
        })
        .AddTo(_disposer);
    // The store holds a purchase back while an earlier one of the product waits to be settled: the tap that started
    // it would do nothing that the player sees.
    _store.OnPurchaseFailed()
        .Filter([](const PurchaseFailedDto& failure) {
            return failure.Reason == StorePurchaseFailureReason::ExistingPurchasePending;
        })
        .Subscribe([this](const PurchaseFailedDto&) { _toaster.Show(ScriptLocalization::purchase_pending()); })
        .AddTo(_disposer);
}

const std::vector<StoreProduct>& IapService::Products() const {
    if (_products.empty() && _store.Initialized().Value())
        _products = _store.Controller().Products();
    return _products;
}

const ReactiveProperty<bool>& IapService::Initialized() const {
    return _store.Initialized();
}

Observable<PurchaseFailedDto> IapService::OnPurchaseFailed() const {
    return Merge(_store.OnPurchaseFailed(), _failedHere);
}

bool IapService::IsInFlight(const std::string& storeId) const {
    const auto next = _inFlight.lower_bound({storeId, std::string()});
    return next != _inFlight.end() && next->first == storeId;
}

bool IapService::EnsureIapsAreInitialized() const {
    if (_store.Initialized().Value())
        return true;
    _logger.Exception(std::make_exception_ptr(IapNotInitializedException("Iap not initialized yet")));
    return false;
}

void IapService::RestoreTransactions() {
    if (!EnsureIapsAreInitialized() || !CanRestoreTransactions())
        return;
    _store.Controller().RestoreTransactions([this](bool succeeded, const std::string& message) {
        if (!succeeded)
            _logger.Write(LogType::Error, "Restore transactions failed.", message);
        // A restore with nothing new to grant changes nothing on the screen, and a failed one would look the same:
        // either way the player hears what came of the tap.
        _toaster.Show(Translate(succeeded ? "restore_purchases_done" : "restore_purchases_failed"));
    });
}

bool IapService::CanRestoreTransactions() const {
    return _store.Controller().CanRestore();
}

const StoreProduct* IapService::GetProductWithId(const std::string& productId) const {
    if (!EnsureIapsAreInitialized())
        return nullptr;
    const auto found = std::ranges::find(Products(), productId,
                                         [](const StoreProduct& product) { return product.Definition.StoreId; });
    return found == _products.end() ? nullptr : &*found;
}

void IapService::InitiatePurchase(const std::string& productId) {
    if (productId.empty())
        throw std::invalid_argument("Product id is null or empty. (productId)");
    if (!EnsureIapsAreInitialized())
        return;
    if (IsInFlight(productId)) {
        // Not a fault: the player is told, and the buttons that wait for an answer hear one.
        _toaster.Show(_authenticationModel.GetState() == AuthenticationType::SignedOut
                          ? ScriptLocalization::purchase_waits_for_sign_in()
                          : ScriptLocalization::purchase_pending());
        StoreProduct product;
        if (const StoreProduct* listed = GetProductWithId(productId))
            product = *listed;
        product.Definition.StoreId = productId;
        _failedHere.OnNext({std::move(product), StorePurchaseFailureReason::ExistingPurchasePending});
        return;
    }
    _savegame.Save();
    _store.Controller().InitiatePurchase(productId);
}

void IapService::ConfirmPendingPurchase(const StoreProduct& product) {
    if (!EnsureIapsAreInitialized())
        return;
    _inFlight.erase({product.Definition.StoreId, product.TransactionId});
    _store.Controller().ConfirmPendingPurchase(product);
    _purchaseCompleted.OnNext(ProductWrapper(product));
}

void IapService::ReleaseRefusedPurchase(const StoreProduct& product) {
    _inFlight.erase({product.Definition.StoreId, product.TransactionId});
    // The backend will never accept it: closed at the store, it does not come again at every start, and the player
    // hears of it once. Nothing was granted, so nothing completes.
    if (EnsureIapsAreInitialized())
        _store.Controller().ConfirmPendingPurchase(product);
    // The sheet took the payment: the player is told that nothing came of it, and the buttons that wait hear an answer.
    _toaster.Show(ScriptLocalization::purchase_refused());
    _failedHere.OnNext({product, StorePurchaseFailureReason::SignatureInvalid});
}

} // namespace brackwold
