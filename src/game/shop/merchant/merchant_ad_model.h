#pragma once

#include "base/inject/inject.h"
#include "game/shop/events/i_free_tier_claimable.h"
#include "game/shop/merchant/i_merchant_ad_model.h"
#include "game/shop/merchant/merchant_offer_type.h"

#include <array>

namespace brackwold {

class IDisposer;
class ILogger;
class IMerchantModel;
class IMerchantPersistence;
class INoAdsModel;
class IScalableRewardsCalculator;
class ITransactionProcessor;
struct IgpCatalogue;

/// The merchant's free rewards: one a period for each set, from the merchant lists of the package catalogue. The flag
/// that a reward was taken is set before it is paid, so that a second tap in the same frame finds it set.
class MerchantAdModel final : public IMerchantAdModel, public IFreeTierClaimable {
public:
    MerchantAdModel();

    void GiveFreeReward() override;
    const ReactiveProperty<ItemList>& CurrentPayout() const override { return _currentPayout; }
    const ReactiveProperty<bool>& AdWatched() const override { return _adWatched; }
    const ReactiveProperty<bool>& IsAnyAdAvailable() const override { return _isAnyAdAvailable; }
    const ReactiveProperty<bool>& IsDailyAdAvailable() const override { return Available(MerchantOfferType::Daily); }
    const ReactiveProperty<bool>& IsWeeklyAdAvailable() const override { return Available(MerchantOfferType::Weekly); }
    const ReactiveProperty<bool>& IsMonthlyAdAvailable() const override {
        return Available(MerchantOfferType::Monthly);
    }
    const ReactiveProperty<bool>& HasFreeTiersClaimable() const override { return _isAnyAdAvailable; }

private:
    const ReactiveProperty<bool>& Available(MerchantOfferType type) const {
        return _available.at(static_cast<std::size_t>(type));
    }
    const ItemList& Rewards(MerchantOfferType type) const;

    IDisposer& _disposer = Inject();
    IMerchantModel& _merchant = Inject();
    IMerchantPersistence& _persistence = Inject();
    const IgpCatalogue& _catalogue = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    ITransactionProcessor& _transactions = Inject();
    INoAdsModel& _noAds = Inject();
    ILogger& _logger = Inject();
    std::array<ReactiveProperty<ItemList>, 3> _payouts;
    std::array<ReactiveProperty<bool>, 3> _available;
    ReactiveProperty<ItemList> _currentPayout;
    ReactiveProperty<bool> _adWatched;
    ReactiveProperty<bool> _isAnyAdAvailable;
};

} // namespace brackwold
