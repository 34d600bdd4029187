/*
 * Decides which jewel set offer is on show and whether each such offer is enabled. The rotation
 * model collects the offers once, then picks again on every trigger and publishes the result. Each
 * offer model listens to that pick, among other things, and recomputes its own enabled flag from
 * scratch, so the triggers carry no data and may fire in any order.
 */
#include "game/shop/jewels/jewel_offer_models.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/jewels/i_jewels_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/iap/i_time_limited_offer_persistence.h"
#include "game/shop/packages/i_generic_offer_model.h"

namespace brackwold {

namespace {

Observable<Unit> Purchases(const ITransactionProcessor& transactions) {
    return transactions.OnTransactionCompleted()
        .Filter([](const TransactionData& transaction) { return transaction.Source == TransactionSource::IapPurchase; })
        .AsUnit();
}

} // namespace

// The offers are sorted into the starter package and the rest here alone, so one that joins the
// shop's list later takes no part.
void JewelOfferRotationModel::Initialize() {
    std::vector<Observable<bool>> availability;
    for (IGenericOfferModel* offer : _shop->GenericOffersOfType(IapType::JewelSetOffer)) {
        if (offer->Definition().Id() == StarterPackageId)
            _starterPackage = offer;
        else
            _offers.push_back(offer);
        availability.push_back(offer->AvailableForPurchase());
    }
    const auto select = [this] { _currentOffer.Set(Select()); };
    CombineLatestNonAlloc(availability).Subscribe(select).AddTo(_disposer);
    _serverTime.LastReceivedTime().Subscribe(select).AddTo(_disposer);
    Purchases(_transactions).Subscribe(select).AddTo(_disposer);
    // Picks once at the end, so that an offer is set without waiting for a trigger.
    select();
}

IGenericOfferModel* JewelOfferRotationModel::Select() const {
    if (_starterPackage && _starterPackage->AvailableForPurchase().Value())
        return _starterPackage;
    std::vector<IGenericOfferModel*> candidates;
    // Keeps the shop's order, which the index below depends on.
    for (IGenericOfferModel* offer : _offers)
        if (offer->UnlockConditionReached().Value())
            candidates.push_back(offer);
    if (candidates.empty())
        return nullptr;
    const int day = _clock.ToLocal(_serverTime.LastReceivedTime().Value()).Day();
    // On the 17th with five candidates this gives index 2. With four it gives 1, so an offer that
    // unlocks during the day can change the pick at the next trigger.
    return candidates[static_cast<std::size_t>(day) % candidates.size()];
}

// Runs the base setup first, then ties every input of IsEnabled to one recompute.
void JewelOfferModel::Setup() {
    GenericOfferModel::Setup();
    const auto recompute = [this] { _isEnabled.Set(IsEnabled()); };
    _jewels.IsUnlocked().Subscribe(recompute).AddTo(Disposer);
    _serverTime.LastReceivedTime().Subscribe(recompute).AddTo(Disposer);
    Purchases(_transactions).Subscribe(recompute).AddTo(Disposer);
    TimeLimitedOfferPersistence.GetStateProperty(Definition().Id()).Subscribe(recompute).AddTo(Disposer);
    // The offer of the day is taken as soon as it is picked, not at the next of the triggers above.
    _rotation->CurrentOffer().Subscribe(recompute).AddTo(Disposer);
}

bool JewelOfferModel::IsEnabled() {
    if (!_jewels.IsUnlocked().Value())
        return false;
    // Compares identity through the interface pointer that the rotation publishes. While there is
    // no offer of the day the pointer is null, so every offer but the starter package is off.
    if (Definition().Id() != IJewelOfferRotationModel::StarterPackageId &&
        _rotation->CurrentOffer().Value() != static_cast<IGenericOfferModel*>(this))
        return false;
    // Undiscovered, Finished and ReDiscoverable all leave a timed offer disabled, even when it is
    // the offer of the day.
    if (Definition().IsTimeLimited())
        return TimeLimitedOfferPersistence.GetStateProperty(Definition().Id()).Value() ==
               ProgressionOfferState::InProgress;
    return true;
}

} // namespace brackwold
