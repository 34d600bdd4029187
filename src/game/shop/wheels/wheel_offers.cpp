/*
 * Ties a shop offer to the wheel whose event it belongs to. The factory picks the wheel by the
 * offer's kind and sets the model up; the model then works out anew whether it is enabled whenever
 * a stream joined in Setup fires. The wheel is told of a purchase twice, before it starts and once
 * it is recorded.
 */
#include "game/shop/wheels/wheel_offers.h"

#include "base/inject/container.h"
#include "base/reactive/combine.h"
#include "game/localisation/script_localization.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_mega_model.h"
#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/services/purchases/i_iap_service.h"
#include "game/shop/iap/i_time_limited_offer_persistence.h"
#include "game/shop/wheels/common/lucky_wheel_records.h"

namespace brackwold {

LuckyWheelOfferModel::LuckyWheelOfferModel(const IapDefinitionData& definition, ILuckyWheelModel& wheel,
                                           const ReactiveProperty<bool>& wheelActive)
    : GenericOfferModel(definition), _wheel(wheel), _wheelActive(wheelActive) {}

std::string LuckyWheelOfferModel::LocalizedName() const {
    // The theme is read only when the wheel has settings; otherwise the generic name stands in.
    return _wheel.BaseSettings() ? Translate(_wheel.CurrentBaseTheme().OfferHeadlineLocaKey)
                                 : GenericOfferModel::LocalizedName();
}

void LuckyWheelOfferModel::Setup() {
    GenericOfferModel::Setup();
    // The purchase counts for the event that runs; the next event offers it again.
    OnPurchaseRecorded()
        .Subscribe([this] {
            // Marked before the refresh, which reads OfferBought and would otherwise still find
            // the offer unbought.
            _wheel.SetOfferBought(Definition().Id());
            UpdateIsEnabled();
        })
        .AddTo(Disposer);
    // The wheel's own id, not the clock: it changes once the wheel has made the new event current.
    Merge(_wheelActive.AsUnit(), IapService.OnPurchaseCompleted().AsUnit(), _wheel.CurrentId().AsUnit(),
          TimeLimitedOfferPersistence.GetStateProperty(Definition().Id()).AsUnit())
        .Subscribe([this] { UpdateIsEnabled(); })
        .AddTo(Disposer);
    // Gives the first value at once, without waiting for a stream to fire.
    UpdateIsEnabled();
}

void LuckyWheelOfferModel::InitiatePurchase() {
    // The wheel gets the store id before the purchase starts, so it knows of it by the time a
    // result arrives.
    _wheel.KeepPurchase(Definition().StoreId());
    GenericOfferModel::InitiatePurchase();
}

void LuckyWheelOfferModel::UpdateIsEnabled() {
    _isEnabled.Set(_wheelActive.Value() && _wheel.BaseSettings() && !_wheel.OfferBought(Definition().Id()));
}

IGenericOfferModel& LuckyWheelOfferFactory::Create(const IapDefinitionData& definition) {
    // Any kind but LuckyWheelOffer ends up with the mega wheel, so Makes has to be asked first.
    const bool normal = definition.IapType() == IapType::LuckyWheelOffer;
    ILuckyWheelModel& wheel = normal ? static_cast<ILuckyWheelModel&>(_normal) : _mega;
    const ReactiveProperty<bool>& active = normal ? _normal.IsActive() : _mega.IsActive();
    LuckyWheelOfferModel& model = _container.Create<LuckyWheelOfferModel>(definition, wheel, active);
    model.SetupInternal();
    return model;
}

} // namespace brackwold
