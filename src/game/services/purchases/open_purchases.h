#pragma once

#include "base/lifetime/disposer.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/services/purchases/kept_purchases.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brackwold {

/// The purchases that a feature started, each kept with what it was bought for (an event, a tier) until the store
/// delivers it, so that a payment that comes after its event ended pays what was bought: the feature takes the record
/// as the delivery is granted. A purchase that the store answers with a failure will never be delivered, so its record
/// goes too; kept, it would be taken for a later delivery of the product that was not started here, as a restore's or
/// one made on another device. A purchase that the store holds back, as one of the product still waits to be paid
/// (ExistingPurchasePending), gives back the record that it replaced, which that payment will find.
template <class Record>
class OpenPurchases {
public:
    /// Whether the store id is one of the feature's products.
    using IsOwn = std::function<bool(const std::string& storeId)>;
    /// Takes the record kept for a store id out of the savegame, if there is one.
    using Take = std::function<std::optional<Record>(const std::string& storeId)>;
    /// Keeps a record for a store id, in place of any earlier one.
    using Keep = std::function<void(const std::string& storeId, Record record)>;

    OpenPurchases(IIapService& iap, IDisposer& disposer, IsOwn isOwn, Take take, Keep keep)
        : _isOwn(std::move(isOwn)), _take(std::move(take)), _keep(std::move(keep)) {
        iap.OnPurchaseFailed()
            .Filter([this](const PurchaseFailedDto& failure) { return _isOwn(failure.Product.Definition.StoreId); })
            .Subscribe([this](const PurchaseFailedDto& failure) { OnFailed(failure); })
            .AddTo(disposer);
        iap.OnPurchaseCompleted()
            .Subscribe([this](const ProductWrapper& done) { _replaced.erase(done.definition().StoreId); })
            .AddTo(disposer);
    }

    /// Over a list of records in the savegame, each with its StoreId.
    OpenPurchases(IIapService& iap, IDisposer& disposer, IsOwn isOwn, std::function<std::vector<Record>&()> records)
        : OpenPurchases(
              iap, disposer, std::move(isOwn),
              [records](const std::string& storeId) { return TakeKeptPurchase(records(), storeId); },
              [records](const std::string&, Record record) { KeepPurchase(records(), std::move(record)); }) {}

    /// Right before the store is asked for the product.
    void Start(const std::string& storeId, Record record) {
        _replaced.insert_or_assign(storeId, _take(storeId));
        _keep(storeId, std::move(record));
    }

private:
    void OnFailed(const PurchaseFailedDto& failure) {
        const std::string& storeId = failure.Product.Definition.StoreId;
        const bool isHeldBack = failure.Reason == StorePurchaseFailureReason::ExistingPurchasePending;
        const auto started = _replaced.find(storeId);
        if (started == _replaced.end()) {
            // Started before this launch, or not here: one held back leaves the record of the one that waits.
            if (!isHeldBack)
                _take(storeId);
            return;
        }
        std::optional<Record> replaced = std::move(started->second);
        _replaced.erase(started);
        _take(storeId);
        if (isHeldBack && replaced)
            _keep(storeId, std::move(*replaced));
    }

    IsOwn _isOwn;
    Take _take;
    Keep _keep;
    /// By the store id of each purchase started in this launch and not yet answered: the record that it replaced.
    std::map<std::string, std::optional<Record>> _replaced;
};

} // namespace brackwold
