/*
 * Keeps one unlocked offer that waits for its popup, mirrored in the savegame, and a list of
 * recurring offers gathered once in Initialize. GetShouldShowPopup tells whether a popup is due;
 * GetOfferToShow then picks the offer, the unlocked one before a random recurring one. The
 * unlocked offer stays until UnlockedOfferShown or another event clears it through
 * SetUnlockedOffer. Explicit requests skip the cadence and go straight out through the subject.
 */
#include "game/shop/offers/offer_popup_panel_model.h"

#include "base/random/i_random.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/persistence/savegame.h"
#include "game/run/events/i_game_events_model.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/offers/unasked/i_unasked_panels.h"
#include "game/shop/packages/i_iap_package_model.h"

#include <stdexcept>

namespace brackwold {

// The first number divides the app starts, the second the runs started.
std::pair<int, int> OfferPopupPanelModel::GroupSettings(IapUserGroupType group) {
    switch (group) {
    case IapUserGroupType::Nonspender:
    case IapUserGroupType::LowLtv: return {1, 1};
    case IapUserGroupType::MidLtv:
    case IapUserGroupType::HighLtv: return {1, 2};
    }
    throw std::out_of_range("group");
}

void OfferPopupPanelModel::Initialize() {
    _events.OnRunStarted().Subscribe([this] { ++_runsStarted; }).AddTo(_disposer);
    // One that an earlier launch did not show yet; an offer that the catalogue no longer holds is let go.
    if (!_savegame.UnlockedOffer.empty()) {
        IIapPackageModel* const* kept = _shop.IapsByStoreId().Find(_savegame.UnlockedOffer);
        SetUnlockedOffer(kept ? *kept : nullptr);
    }
    for (IIapPackageModel* package : _shop.AllIaps()) {
        // An offer that is unlocked already when the game starts never pops up for its unlock.
        if (!package->UnlockConditionReached().Value() && package->Definition().ShowPopupOnUnlock())
            package->UnlockConditionReached()
                .IfTrue()
                .First()
                .Subscribe([this, package] { SetUnlockedOffer(package); })
                .AddTo(_disposer);
        // Gathered whether on sale or not, as availability is checked anew at each pick.
        if (package->Definition().ShowInRecurringPopup())
            _recurringOffers.push_back(package);
    }
}

// Null clears the slot. There is room for one offer, so a later unlock replaces the one that
// waits. While Initialize restores the saved offer the slot is still empty, so a hold from an
// earlier launch is not released.
void OfferPopupPanelModel::SetUnlockedOffer(IIapPackageModel* offer) {
    // The hold was for the popup of the offer before: another's waits from now.
    if (_unlockedOffer && offer != _unlockedOffer)
        _unasked.Release(HeldAs);
    _unlockedOffer = offer;
    _savegame.UnlockedOffer = offer ? offer->Definition().StoreId() : std::string();
}

void OfferPopupPanelModel::OpenedByHand(const IIapPackageModel& offer) {
    if (&offer == _unlockedOffer)
        SetUnlockedOffer(nullptr);
}

IIapPackageModel* OfferPopupPanelModel::PendingUnlockedOffer() const {
    // An offer off sale reads as null here but stays in the slot; GetOfferToShow is what drops it.
    return _unlockedOffer && _unlockedOffer->AvailableForPurchase().Value() ? _unlockedOffer : nullptr;
}

bool OfferPopupPanelModel::GetShouldShowPopup() const {
    // An unlock popup passes over both the chapter limit and the cadence below.
    if (PendingUnlockedOffer())
        return true;
    if (_progress.Normal().CurrentChapter().Value() <= 2)
        return false;
    const auto [appStarts, runs] = GroupSettings(_groups.UserGroup().Value());
    // Once a run has started, app starts no longer count. With {1, 2}, one run gives 1 % 2 = 1 and
    // no popup, two runs give 0 and a popup.
    if (_runsStarted > 0)
        return _runsStarted % runs == 0;
    // The very first launch is excluded; with a divisor of 1, each launch from the second on
    // qualifies until a run starts.
    return _metadata.AppStartCount > 1 && _metadata.AppStartCount % appStarts == 0;
}

IIapPackageModel* OfferPopupPanelModel::GetOfferToShow(bool& justUnlocked) {
    // What it offered has ended: bought, or its time is over.
    if (_unlockedOffer && !PendingUnlockedOffer())
        SetUnlockedOffer(nullptr);
    justUnlocked = _unlockedOffer != nullptr;
    if (_unlockedOffer)
        return _unlockedOffer;
    std::vector<IIapPackageModel*> available;
    for (IIapPackageModel* offer : _recurringOffers)
        if (offer->AvailableForPurchase().Value())
            available.push_back(offer);
    if (available.empty())
        return nullptr;
    return available[static_cast<std::size_t>(_random.Next(0, static_cast<int>(available.size())))];
}

void OfferPopupPanelModel::ShowNoAdsOfferPopup() {
    const IShopModel::Models* noAds = _shop.OffersByType().Find(IapType::NoAds);
    // A missing offer throws here, whereas ShowPopupForIapStoreId ignores an unknown id.
    if (!noAds || noAds->empty())
        throw std::logic_error("The catalogue sells no removal of ads");
    _showOfferSubject.OnNext(noAds->front());
}

void OfferPopupPanelModel::ShowPopupForIapStoreId(const std::string& iapStoreId) {
    if (IIapPackageModel* const* package = _shop.IapsByStoreId().Find(iapStoreId))
        _showOfferSubject.OnNext(*package);
}

} // namespace brackwold
