/*
 * Keeps the set of offers on show and its countdown, and resets a set's stored record when its
 * period has turned. The constructor sorts the offers the shop already holds, so the shop must
 * have made them by then. Initialize ties each period's reset strategy to persistence, and
 * SetOfferType switches what the panel observes.
 */
#include "game/shop/merchant/merchant_model.h"

#include "game/app/resets/i_reset_strategy.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/merchant/i_merchant_offer_model.h"
#include "game/shop/merchant/i_merchant_persistence.h"

#include <stdexcept>

namespace brackwold {

MerchantModel::MerchantModel() {
    if (const auto* offers = _shop.OffersByType().Find(IapType::MerchantOffer)) {
        for (IIapPackageModel* offer : *offers) {
            auto* merchant = dynamic_cast<IMerchantOfferModel*>(offer);
            if (merchant)
                _offerTypeToIapPackageModel.at(static_cast<std::size_t>(merchant->MerchantOfferType()))
                    .push_back(merchant);
        }
    }
    // Index 0 is the Daily set, matching the type that _offerType starts with.
    _currentIapPackageModels.Set(_offerTypeToIapPackageModel[0]);
    // SwitchMap drops the old set's countdown when the type changes, so only the current strategy
    // writes to _secondsToReset.
    _offerType
        .SwitchMap([this](MerchantOfferType type) {
            return static_cast<const Observable<double>&>(Strategy(type).SecondsToReset());
        })
        .Subscribe([this](double seconds) { _secondsToReset.Set(seconds); })
        .AddTo(_disposer);
}

const IResetStrategy& MerchantModel::Strategy(MerchantOfferType type) const {
    switch (type) {
    case MerchantOfferType::Daily: return _daily;
    case MerchantOfferType::Weekly: return _weekly;
    case MerchantOfferType::Monthly: return _monthly;
    }
    throw std::out_of_range("type");
}

void MerchantModel::Initialize() {
    for (const MerchantOfferType period : MerchantPeriods) {
        // StartWith runs the check once on subscription too, which catches a period that turned
        // while this model did not exist.
        Strategy(period)
            .OnReset()
            .StartWith()
            .Subscribe([this, period] {
                if (Strategy(period).ShouldReset(_persistence.LastResetDate(period)))
                    _persistence.Reset(period, _serverTime.LastReceivedTime().Value());
            })
            .AddTo(_disposer);
    }
}

void MerchantModel::SetOfferType(MerchantOfferType offerType) {
    // The offers go in before the type, because the panel rebuilds on the type's change and reads
    // the offers then. The other way round it would draw the new tab with the old set's tiles.
    _currentIapPackageModels.Set(_offerTypeToIapPackageModel.at(static_cast<std::size_t>(offerType)));
    _offerType.Set(offerType);
}

const ReactiveProperty<int>& MerchantModel::MerchantLoyaltyLevel() const {
    return _persistence.MerchantLoyaltyLevel();
}

const ReactiveCollection<int>& MerchantModel::MerchantLoyaltyLoyaltyCollected() const {
    return _persistence.MerchantLoyaltyLoyaltyCollected();
}

} // namespace brackwold
