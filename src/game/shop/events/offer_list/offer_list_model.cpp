/*
 * Picks the current event from the schedule and derives from it whether the list is unlocked,
 * active and worth a notification. Queries go through the current event's id to the persistence,
 * and give zero, false or empty without an event. A purchase takes a longer path: its list and
 * payouts are recorded at the start, restored when the delivery begins, and used up when the
 * purchase is counted. So a delivery can belong to another list than the current one.
 */
#include "game/shop/events/offer_list/offer_list_model.h"

#include "backend/protocol/backend_paths.h"
#include "game/app/platform/i_platform_provider.h"
#include "game/app/time/i_dispatcher.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/catalogue/i_iap_definition_data.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

namespace {

// Several getters return references, so the case without an event needs objects that outlive the
// call.
const std::string NoId;
const ItemList NoItems;
const std::vector<OfferListPurchaseBonusEntry> NoBonuses;

} // namespace

// The path depends on the build kind and the platform, so each combination reads its own schedule.
std::string OfferListModel::RemoteScheduleKey() const {
    return RealtimeDbKeys::GetOfferListPath(IsDebugBuild(), EnumName(_platform.RuntimePlatform()));
}

void OfferListModel::InitializeFeature() {
    const auto evaluate = [this] { Evaluate(); };
    // Any new server time counts, also one within the second of the last.
    _serverTime.LastReceivedTime().Changes().Subscribe(evaluate).AddTo(Disposer());
    _dispatcher.OnApplicationPauseExit().Subscribe(evaluate).AddTo(Disposer());
    OnConfigOverride().Subscribe(evaluate).AddTo(Disposer());
    // A new chapter updates only the unlocked flag here; the active flag follows at the next
    // Evaluate.
    _progress.Normal()
        .CurrentChapter()
        .Subscribe([this](int chapter) { _isUnlocked.Set(_current && chapter >= _current->List.MinChapter); })
        .AddTo(Disposer());
}

void OfferListModel::InitializeEvents() {
    // Drops the subscriptions of an earlier run, so that a repeated call does not leave the
    // notification updated twice per change.
    _transientDisposer.Clear();
    Evaluate();
    _persistence.VisitedBubbleNotifications()
        .ObserveAdd()
        .Subscribe([this] { UpdateNotification(); })
        .AddTo(_transientDisposer);
    _isActive.Subscribe([this] { UpdateNotification(); }).AddTo(_transientDisposer);
}

void OfferListModel::Evaluate() {
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    // A single list comes back whatever the time is, so the window is checked below. The current
    // event therefore stays set before its start and after its end, and the getters still answer
    // for it while the list is inactive.
    _current = Config().EventAt(now);
    _isUnlocked.Set(_current && _progress.Normal().CurrentChapter().Value() >= _current->List.MinChapter);
    // Both bounds are exclusive: at the exact tick of the start or of the end the list is not
    // active.
    if (!_current || _current->StartTime() >= now || _current->EndTime() <= now) {
        _isActive.Set(false);
        return;
    }
    const int chapter = _progress.GetHighestUnlockedChapter(GameMode::Normal);
    const bool reached = chapter >= _current->List.MinChapter;
    // Below the chapter the countdown runs to the start, which has passed: it reads 0.
    _timer.StartFromNow(std::max(0.0, ((reached ? _current->EndTime() : _current->StartTime()) - now).TotalSeconds()));
    // Set after the timer has started, so whoever reacts to the list becoming active already finds
    // the countdown of this event.
    _isActive.Set(reached);
}

void OfferListModel::UpdateNotification() {
    // The visit is stored by list id, so the next event shows its notification again.
    _showNotification.Set(_isActive.Value() && _current && !_persistence.HasVisitedBubbleNotification(_current->Id));
}

const std::string& OfferListModel::Id() const {
    return _current ? _current->Id : NoId;
}

int OfferListModel::OfferBought(int offerId) const {
    return _current ? _persistence.OfferBoughtAmount(_current->Id, offerId) : 0;
}

void OfferListModel::IncreaseOfferBought(int offerId) {
    // A delivery counts in the list it was bought in.
    const std::optional<OfferListEvent> list = std::exchange(_delivering, std::nullopt);
    const std::optional<OfferListEvent>& counted = list ? list : _current;
    if (!counted)
        return;
    _persistence.IncreaseOfferBought(counted->Id, offerId);
    // Sent after the count is stored, so listeners that read the totals see the new purchase.
    _onOfferBought.OnNext();
}

void OfferListModel::KeepPurchase(const std::string& storeId) {
    if (!_current)
        return;
    const IIapDefinitionData* const* definition = _catalogue.IapsByStoreIdDictionary().Find(storeId);
    // Offers() returns a new dictionary. It needs a name here because the entry found below points
    // into it until its payouts are copied.
    const OrderedDictionary<int, OfferListEntry> offers = _current->Offers();
    const OfferListEntry* entry = definition ? offers.Find((*definition)->Id()) : nullptr;
    // The payouts are copied into the record, so a schedule that changes before the delivery
    // cannot alter what was bought. Without an entry for the product, only the ids are kept.
    _open.Start(
        storeId,
        {.StoreId = storeId, .ListId = _current->Id, .Payouts = entry ? std::optional(entry->Payouts) : std::nullopt});
}

// The list that a kept purchase was bought in, with its offer paying what it did then: the schedule in force rebuilds
// an ended list by its id, perhaps with an operator's later payouts, or no longer has it.
std::optional<OfferListEvent> OfferListModel::ListItWasBoughtIn(const OfferListPurchaseSavegame& kept) const {
    // This is a copy, so the changes below do not reach the schedule.
    std::optional<OfferListEvent> list = Config().EventById(kept.ListId);
    const IIapDefinitionData* const* definition = _catalogue.IapsByStoreIdDictionary().Find(kept.StoreId);
    // Without kept payouts or a catalogue entry there is nothing to put in place; the result is
    // then what the schedule knows, which may be no list.
    if (!kept.Payouts || !definition)
        return list;
    // The schedule no longer has the list. A bare event with its id is enough: the id keys the
    // purchase count, and the offer added below carries the payout.
    if (!list)
        list = OfferListEvent{.Id = kept.ListId};
    std::vector<OfferListEntry>& offers = list->List.Offers;
    // Only the bought offer is replaced. If it paid 100 of an item at purchase and the schedule
    // now says 50, this list pays 100, and its other offers keep the schedule's payouts.
    const auto entry = std::ranges::find(offers, (*definition)->Id(), &OfferListEntry::OfferId);
    if (entry == offers.end())
        offers.push_back({.OfferId = (*definition)->Id(), .Payouts = *kept.Payouts});
    else
        entry->Payouts = *kept.Payouts;
    return list;
}

bool OfferListModel::IsOwnOffer(const std::string& storeId) const {
    // A store id that the catalogue lacks counts as foreign, so CanDeliver does not hold it back
    // and OnDelivering ignores it.
    const IIapDefinitionData* const* entry = _catalogue.IapsByStoreIdDictionary().Find(storeId);
    return entry && (*entry)->IapType() == IapType::OfferList;
}

void OfferListModel::OnDelivering(const std::string& storeId) {
    if (!IsOwnOffer(storeId))
        return;
    const std::optional<OfferListPurchaseSavegame> kept = TakeKeptPurchase(_persistence.OpenPurchases(), storeId);
    // A product with no kept record, such as one whose purchase did not start through
    // KeepPurchase, is served from the current list. The member must be set before the signal
    // below, since listeners read it through DeliveringEvent.
    _delivering = kept ? ListItWasBoughtIn(*kept) : _current;
    _onDelivering.OnNext();
}

bool OfferListModel::ShouldShowPopup() const {
    return _current && !_persistence.HasSeenPanel(_current->Id);
}

OrderedDictionary<int, OfferListEntry> OfferListModel::Offers() const {
    return _current ? _current->Offers() : OrderedDictionary<int, OfferListEntry>{};
}

int OfferListModel::TotalPurchases() const {
    return _current ? _persistence.GetTotalPurchases(_current->Id) : 0;
}

const std::vector<OfferListPurchaseBonusEntry>& OfferListModel::PurchaseBonuses() const {
    return _current ? _current->List.PurchaseBonuses : NoBonuses;
}

int OfferListModel::ReceivedPurchaseBonuses() const {
    return _current ? _persistence.ReceivedPurchaseBonuses(_current->Id) : 0;
}

const ItemList& OfferListModel::AdOfferPayouts() const {
    return _current ? _current->List.AdOfferPayouts : NoItems;
}

bool OfferListModel::HasWatchedAd() const {
    return _current && _persistence.HasWatchedAd(_current->Id);
}

void OfferListModel::SetHasWatchedAd(bool watched) {
    if (_current)
        _persistence.SetHasWatchedAd(_current->Id, watched);
}

void OfferListModel::SetPanelSeen() {
    if (_current)
        _persistence.SetPanelSeen(_current->Id);
}

void OfferListModel::VisitBubbleNotification() {
    if (_current)
        _persistence.AddVisitedBubbleNotification(_current->Id);
}

bool OfferListModel::CanDeliver(const std::string& storeId) const {
    // Products of other kinds pass at once. The list's own wait, because without the schedule
    // neither the current list nor a kept one could be looked up.
    return !IsOwnOffer(storeId) || IsScheduleKnown().Value();
}

bool OfferListModel::CanClaimPurchaseBonus(int bonusIndex) const {
    const std::vector<OfferListPurchaseBonusEntry>& bonuses = PurchaseBonuses();
    // In order, each once: bonus i goes when i have gone before it.
    return _isActive.Value() && bonusIndex >= 0 && bonusIndex < static_cast<int>(bonuses.size()) &&
           ReceivedPurchaseBonuses() == bonusIndex &&
           TotalPurchases() >= bonuses[static_cast<std::size_t>(bonusIndex)].RequiredPurchases;
}

ItemList OfferListModel::ClaimPurchaseBonus(int bonusIndex) {
    // Callers must ask CanClaimPurchaseBonus first; a claim out of turn or outside the event is an
    // error and pays nothing.
    if (!CanClaimPurchaseBonus(bonusIndex))
        throw std::logic_error("Cannot claim purchase bonus " + std::to_string(bonusIndex));
    // Copied for the callback, so the claim is counted for the list that was checked, without
    // reading the current event again.
    const std::string id = _current->Id;
    return _transactions.Process(
        TransactionData::OfferListPurchaseBonus({PurchaseBonuses()[static_cast<std::size_t>(bonusIndex)].Reward})
            .With([this, id] { _persistence.IncreaseReceivedPurchaseBonuses(id); }));
}

} // namespace brackwold
