#include "game/shop/packages/time_limited_event_iap_package_model.h"

#include "base/inject/container.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"

namespace brackwold {

TimeLimitedEventIapPackageModel::TimeLimitedEventIapPackageModel(const IapDefinitionData& definition)
    : GenericOfferModel(definition) {
    _persistence.GetPurchasedAmount(definition.Id())
        .Subscribe([this](int bought) { _enabled.Set(bought == 0); })
        .AddTo(Disposer);
}

void TimeLimitedEventIapPackageModel::Setup() {
    GenericOfferModel::Setup();
    OnPurchaseRecorded()
        .Subscribe([this] {
            if (_persistence.TakeOpenOfferPurchase(Definition().StoreId()))
                _persistence.AddPurchasedIap(Definition().Id());
        })
        .AddTo(Disposer);
}

void TimeLimitedEventIapPackageModel::InitiatePurchase() {
    _persistence.OpenOfferPurchase(Definition().StoreId());
    GenericOfferModel::InitiatePurchase();
}

IGenericOfferModel& TimeLimitedEventOfferFactory::Create(const IapDefinitionData& definition) {
    TimeLimitedEventIapPackageModel& model = _container.Create<TimeLimitedEventIapPackageModel>(definition);
    model.SetupInternal();
    return model;
}

} // namespace brackwold
