/*
 * Ties an offer's purchases to the event in which they were begun. Starting a purchase notes the
 * running event under the store id; when the purchase is recorded, that note decides whether it
 * counts. Counting it raises the purchased amount, which in turn takes the offer off sale.
 */
#include "game/shop/packages/time_limited_event_iap_package_model.h"

#include "base/inject/container.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"

namespace brackwold {

TimeLimitedEventIapPackageModel::TimeLimitedEventIapPackageModel(const IapDefinitionData& definition)
    : GenericOfferModel(definition),
      _open(
          IapService, Disposer, [this](const std::string& storeId) { return storeId == Definition().StoreId(); },
          [this](const std::string& storeId) { return _persistence.TakeOfferPurchase(storeId); },
          [this](const std::string& storeId, int eventId) { _persistence.KeepOfferPurchase(storeId, eventId); }) {
    // On sale only while the amount is zero.
    _persistence.GetPurchasedAmount(definition.Id())
        .Subscribe([this](int bought) { _enabled.Set(bought == 0); })
        .AddTo(Disposer);
}

void TimeLimitedEventIapPackageModel::Setup() {
    GenericOfferModel::Setup();
    OnPurchaseRecorded()
        .Subscribe([this] {
            // One known to no event, as one begun elsewhere, counts in the event that runs.
            const std::optional<int> begun = _persistence.TakeOfferPurchase(Definition().StoreId());
            // A purchase begun in event 12 and recorded during event 13 is not added, so it does
            // not use up the offer of event 13.
            if (!begun || *begun == _persistence.EventID().Value())
                _persistence.AddPurchasedIap(Definition().Id());
        })
        .AddTo(Disposer);
}

void TimeLimitedEventIapPackageModel::InitiatePurchase() {
    // Noted before the base begins the payment, so the event on record is the one that ran when
    // the player chose to buy.
    _open.Start(Definition().StoreId(), _persistence.EventID().Value());
    GenericOfferModel::InitiatePurchase();
}

IGenericOfferModel& TimeLimitedEventOfferFactory::Create(const IapDefinitionData& definition) {
    TimeLimitedEventIapPackageModel& model = _container.Create<TimeLimitedEventIapPackageModel>(definition);
    // A step of its own after construction, so the model is complete before its setup runs.
    model.SetupInternal();
    return model;
}

} // namespace brackwold
