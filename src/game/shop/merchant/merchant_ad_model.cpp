/*
 * Offers the free reward of the merchant's current set and pays it once per period. The
 * constructor subscribes to the stored flags and the current set, and so keeps the payout and the
 * availability up to date; GiveFreeReward reads those results, marks the reward as taken and hands
 * it to the transaction processor.
 */
#include "game/shop/merchant/merchant_ad_model.h"

#include "base/lifetime/disposer.h"
#include "base/reactive/combine.h"
#include "game/app/logging/i_logger.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/shop/merchant/i_merchant_model.h"
#include "game/shop/merchant/i_merchant_persistence.h"
#include "game/shop/merchant/merchant_offer_type_extensions.h"

#include <stdexcept>

namespace brackwold {

MerchantAdModel::MerchantAdModel() {
    for (const MerchantOfferType period : MerchantPeriods) {
        // The enum value serves as the index into both arrays of three; at() throws for a value
        // outside 0 to 2.
        const auto index = static_cast<std::size_t>(period);
        _payouts.at(index) =
            _calculator.CreateReactivePayout(Rewards(period), ScalableMethod::Monetization, _disposer, true);
        _persistence.AdWatched(period)
            .Subscribe([this, index](bool watched) { _available.at(index).Set(!watched); })
            .AddTo(_disposer);
    }
    CombineLatest([](bool daily, bool weekly, bool monthly) { return daily || weekly || monthly; }, _available[0],
                  _available[1], _available[2])
        .Subscribe([this](bool any) { _isAnyAdAvailable.Set(any); })
        .AddTo(_disposer);
    // Follows the payout of the set on show and lets go of the previous one when the set changes.
    // The payouts are created in the loop above, before this can select one.
    _merchant.CurrentType()
        .SwitchMap([this](MerchantOfferType type) {
            return static_cast<const Observable<ItemList>&>(_payouts.at(static_cast<std::size_t>(type)));
        })
        .Subscribe([this](const ItemList& payout) { _currentPayout.Set(payout); })
        .AddTo(_disposer);
    _merchant.CurrentType()
        .SwitchMap([this](MerchantOfferType type) {
            return static_cast<const Observable<bool>&>(_persistence.AdWatched(type));
        })
        .Subscribe([this](bool watched) { _adWatched.Set(watched); })
        .AddTo(_disposer);
}

const ItemList& MerchantAdModel::Rewards(MerchantOfferType type) const {
    switch (type) {
    case MerchantOfferType::Daily: return _catalogue.DailyMerchantAds;
    case MerchantOfferType::Weekly: return _catalogue.WeeklyMerchantAds;
    case MerchantOfferType::Monthly: return _catalogue.MonthlyMerchantAds;
    }
    // Reached only by a value that is none of the three sets.
    throw std::out_of_range("type");
}

void MerchantAdModel::GiveFreeReward() {
    const MerchantOfferType type = _merchant.CurrentType().Value();
    if (_persistence.AdWatched(type).Value()) {
        _logger.Error("Tried to grant AD Reward while was not allowed.");
        return;
    }
    _persistence.SetAdWatched(type);
    // A copy, so that a change of the current payout during processing cannot alter what is
    // granted.
    const ItemList payout = _currentPayout.Value();
    const AdPlacement placement = MerchantOfferTypeExtensions::ToAdPlacement(type);
    // Both branches grant the same payout for the same placement; only the kind of transaction
    // differs.
    if (_noAds.NoAdsActive().Value())
        _transactions.Process(TransactionData::NoAds(payout, placement));
    else
        _transactions.Process(TransactionData::RewardedAd(payout, placement));
}

} // namespace brackwold
