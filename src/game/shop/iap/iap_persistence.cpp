/*
 * Keeps the record of real-money purchases: counts and dates by catalogue id, money spent, the
 * no-ads state, web orders and granted transactions. Counts and dates are handed out as observable
 * properties, made on first request, whose changes are written to the savegame. Recording a
 * purchase and remembering its transaction are separate calls, and neither does the other's work.
 */
#include "game/shop/iap/iap_persistence.h"

#include "base/log/log.h"
#include "base/text/strings.h"
#include "game/app/time/i_time_provider.h"
#include "game/online/i_server_time_provider.h"
#include "game/persistence/flags/flags_savegame.h"
#include "game/shop/catalogue/i_iap_catalogue.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace brackwold {

// The base class is built before this class's members, so the savegame is injected here directly
// and not taken from the member.
IapPersistence::IapPersistence()
    : BubbleNotificationPersistence(static_cast<IapSavegame&>(Inject()).VisitedTimeLimitedOfferBubbleNotifications) {}

// An unknown store id throws before anything is changed.
void IapPersistence::AddPurchasedIap(const std::string& storeId, DateTimeOffset time) {
    const IIapDefinitionData* const* entry = _catalogue.IapsByStoreIdDictionary().Find(storeId);
    if (!entry)
        throw std::invalid_argument("Iap not found for store id " + storeId);
    ReactiveProperty<int>& amount = PurchasedAmount((*entry)->Id());
    amount.Set(amount.Value() + 1);
    // Called for its effect: it makes the property if there is none yet, without which the lookup
    // below would throw. Its own result is read-only.
    GetLastPurchaseDate((*entry)->Id());
    _lastPurchaseDateByIapId.at((*entry)->Id())->Set(time);
    _eurValueSpent.Set(_eurValueSpent.Value() + (*entry)->EurValue());
    _flags.LastIapTime = _time.UtcNow();
}

// An id asked for the first time gets a property holding the stored count, or 0. Reading writes
// nothing to the savegame; a change does. Later calls return the same property, so subscribers
// keep hearing of changes.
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

// Expired also closes a trial still waiting in the inbox, and ClearNoAds leaves it so: ads that
// come back do not bring the trial with them.
void IapPersistence::EnableNoAds() {
    _noAdsTrialState.Set(NoAdsTrialState::Expired);
    _noAdsEnabled.Set(true);
}

void IapPersistence::ClearNoAds() {
    _noAdsEnabled.Set(false);
    // Set through the property, so watchers hear of the reset as well as the record.
    PurchasedAmount(_catalogue.FirstOfType(IapType::NoAds).Id()).Set(0);
}

bool IapPersistence::CanEnableNoAdsTrial() const {
    return !_noAdsEnabled.Value() && _noAdsTrialState.Value() == NoAdsTrialState::AddedToInbox;
}

void IapPersistence::EnableNoAdsTrial() {
    if (!CanEnableNoAdsTrial())
        return;
    // The end is stored before the state, so whoever hears of Running reads the new end. It counts
    // from the server's last time: 10:00 today gives 10:00 tomorrow in UTC.
    SetNoAdsTrialExpiresAt(_serverTime.LastReceivedTime().Value() + TimeSpan::FromHours(24));
    _noAdsTrialState.Set(NoAdsTrialState::Running);
}

// "12.99" gives 12 and "12" gives 12, while "-5", ".5", "12." and "1.2.3" give nothing.
std::optional<int> IapPersistence::WebOrderValue(std::string_view text) const {
    // Plain decimal text, as the web store writes an order's value: digits, and a fraction whose units do not count.
    // A sign, an exponent, a value beyond what any offer costs, or anything else is no order's value.
    text = Trim(text);
    // Without a point the whole text is taken. A whole part shorter than the text therefore means
    // that there was one.
    const std::string_view whole = text.substr(0, text.find('.'));
    const std::string_view fraction = whole.size() < text.size() ? text.substr(whole.size() + 1) : std::string_view();
    const auto isDigits = [](std::string_view digits) {
        return std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (whole.empty() || !isDigits(whole) || !isDigits(fraction) || (whole.size() < text.size() && fraction.empty()))
        return std::nullopt;
    // The dearest entry sets the limit. At 100, "100.99" counts as 100 and "101" is refused; an
    // empty catalogue lets only 0 through.
    int largest = 0;
    for (const auto& [id, entry] : _catalogue.IapsById())
        largest = std::max(largest, entry->EurValue());
    int units = 0;
    // The text is known to be digits here, so the one error left is a number too large for an int.
    const auto [end, error] = std::from_chars(whole.data(), whole.data() + whole.size(), units);
    if (error != std::errc() || units > largest)
        return std::nullopt;
    return units;
}

void IapPersistence::AddDeliveredWebPurchase(const std::string& documentId, const std::string& value) {
    // A document can reach the inbox more than once; its value counts once.
    std::vector<std::string>& claimed = _savegame.WebstoreClaimedPurchases;
    if (std::ranges::find(claimed, documentId) != claimed.end())
        return;
    // Noted before the value is read, so a document whose value cannot be counted is not tried
    // again either.
    claimed.push_back(documentId);
    const std::optional<int> units = WebOrderValue(value);
    if (!units) {
        LogWarning("The web order {} came with the value \"{}\", which was not counted", PrintableExcerpt(documentId),
                   PrintableExcerpt(value));
        return;
    }
    // Saturated: a sum past what the record holds stays at its top, and never turns negative.
    const std::int64_t sum = std::int64_t{_savegame.WebStoreValueSpent} + *units;
    // With 2147483640 held, an order of 20 gives 2147483647. This sum is separate from the euros
    // that AddPurchasedIap counts.
    _savegame.WebStoreValueSpent = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

bool IapPersistence::WasTransactionGranted(const std::string& transactionId) const {
    return std::ranges::find(_savegame.GrantedTransactionIds, transactionId) != _savegame.GrantedTransactionIds.end();
}

// An empty id is not kept, or each later transaction without an id would pass for one already
// granted.
void IapPersistence::AddGrantedTransaction(const std::string& transactionId) {
    if (!transactionId.empty() && !WasTransactionGranted(transactionId))
        _savegame.GrantedTransactionIds.push_back(transactionId);
}

} // namespace brackwold
