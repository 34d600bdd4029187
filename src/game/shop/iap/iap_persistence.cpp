#include "game/shop/iap/iap_persistence.h"

#include "base/text/strings.h"
#include "game/app/time/i_time_provider.h"
#include "game/online/i_server_time_provider.h"
#include "game/persistence/flags/flags_savegame.h"
#include "game/shop/catalogue/i_iap_catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brackwold {

IapPersistence::IapPersistence()
    : BubbleNotificationPersistence(static_cast<IapSavegame&>(Inject()).VisitedTimeLimitedOfferBubbleNotifications) {}

void IapPersistence::AddPurchasedIap(const std::string& storeId, DateTimeOffset time) {
    const IIapDefinitionData* const* entry = _catalogue.IapsByStoreIdDictionary().Find(storeId);
    if (!entry)
        throw std::invalid_argument("Iap not found for store id " + storeId);
    ReactiveProperty<int>& amount = PurchasedAmount((*entry)->Id());
    amount.Set(amount.Value() + 1);
    GetLastPurchaseDate((*entry)->Id());
    _lastPurchaseDateByIapId.at((*entry)->Id())->Set(time);
    _eurValueSpent.Set(_eurValueSpent.Value() + (*entry)->EurValue());
    _flags.LastIapTime = _time.UtcNow();
}

ReactiveProperty<int>& IapPersistence::PurchasedAmount(int iapId) {
    std::unique_ptr<ReactiveProperty<int>>& property = _purchasedIapIdToAmount[iapId];
    if (!property) {
        const int stored = _savegame.PurchasedIapIdToAmount.GetValueOrDefault(iapId, 0);
        property = std::make_unique<ReactivePropertyWrapper<int>>(
            stored, [this, iapId](const int& value) { _savegame.PurchasedIapIdToAmount.SetValue(iapId, value); });
    }
    return *property;
}

const ReactiveProperty<DateTimeOffset>& IapPersistence::GetLastPurchaseDate(int iapId) {
    std::unique_ptr<ReactiveProperty<DateTimeOffset>>& property = _lastPurchaseDateByIapId[iapId];
    if (!property) {
        const DateTimeOffset stored = _savegame.LastPurchaseDateByIapId.GetValueOrDefault(iapId, {});
        property = std::make_unique<ReactivePropertyWrapper<DateTimeOffset>>(
            stored,
            [this, iapId](const DateTimeOffset& value) { _savegame.LastPurchaseDateByIapId.SetValue(iapId, value); });
    }
    return *property;
}

void IapPersistence::EnableNoAds() {
    _noAdsTrialState.Set(NoAdsTrialState::Expired);
    _noAdsEnabled.Set(true);
}

void IapPersistence::ClearNoAds() {
    _noAdsEnabled.Set(false);
    PurchasedAmount(_catalogue.FirstOfType(IapType::NoAds).Id()).Set(0);
}

bool IapPersistence::CanEnableNoAdsTrial() const {
    return !_noAdsEnabled.Value() && _noAdsTrialState.Value() == NoAdsTrialState::AddedToInbox;
}

void IapPersistence::EnableNoAdsTrial() {
    if (!CanEnableNoAdsTrial())
        return;
    SetNoAdsTrialExpiresAt(_serverTime.LastReceivedTime().Value() + TimeSpan::FromHours(24));
    _noAdsTrialState.Set(NoAdsTrialState::Running);
}

void IapPersistence::AddDeliveredWebPurchase(const std::string& documentId, const std::string& value) {
    // A document can reach the inbox more than once; its value counts once.
    std::vector<std::string>& claimed = _savegame.WebstoreClaimedPurchases;
    if (std::ranges::find(claimed, documentId) != claimed.end())
        return;
    claimed.push_back(documentId);
    const std::string_view text = Trim(value);
    double parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error == std::errc() && end == text.data() + text.size() && std::isfinite(parsed))
        _savegame.WebStoreValueSpent += static_cast<int>(std::clamp(parsed, -1e9, 1e9));
}

bool IapPersistence::WasTransactionGranted(const std::string& transactionId) const {
    return std::ranges::find(_savegame.GrantedTransactionIds, transactionId) != _savegame.GrantedTransactionIds.end();
}

void IapPersistence::AddGrantedTransaction(const std::string& transactionId) {
    if (!transactionId.empty() && !WasTransactionGranted(transactionId))
        _savegame.GrantedTransactionIds.push_back(transactionId);
}

} // namespace brackwold
