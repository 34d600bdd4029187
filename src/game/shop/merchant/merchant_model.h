#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/shop/merchant/i_merchant_model.h"

#include <array>

namespace brackwold {

class IDailyServerLocalTimeResetStrategy;
class IMerchantPersistence;
class IMonthlyServerLocalTimeResetStrategy;
class IResetStrategy;
class IServerTimeProvider;
class IShopModel;
class IWeeklyServerLocalTimeResetStrategy;

/// Groups the shop's merchant offers by set once, when made, and restocks each set when its period has turned: at
/// the start of the main-screen scope and at every boundary while it lives. During a run nothing restocks.
class MerchantModel final : public IMerchantModel, public IInitializable {
public:
    MerchantModel();

    void Initialize() override;
    void SetOfferType(MerchantOfferType offerType) override;
    const ReactiveProperty<MerchantOfferType>& CurrentType() const override { return _offerType; }
    const ReactiveProperty<double>& SecondsToReset() const override { return _secondsToReset; }
    const ReactiveProperty<Offers>& CurrentIapPackageModels() const override { return _currentIapPackageModels; }
    const ReactiveProperty<int>& MerchantLoyaltyLevel() const override;
    const ReactiveCollection<int>& MerchantLoyaltyLoyaltyCollected() const override;

private:
    const IResetStrategy& Strategy(MerchantOfferType type) const;

    IDisposer& _disposer = Inject();
    IDailyServerLocalTimeResetStrategy& _daily = Inject();
    IWeeklyServerLocalTimeResetStrategy& _weekly = Inject();
    IMonthlyServerLocalTimeResetStrategy& _monthly = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IMerchantPersistence& _persistence = Inject();
    IShopModel& _shop = Inject();
    ReactiveProperty<MerchantOfferType> _offerType{MerchantOfferType::Daily};
    std::array<Offers, 3> _offerTypeToIapPackageModel;
    ReactiveProperty<Offers> _currentIapPackageModels;
    ReactiveProperty<double> _secondsToReset{0};
};

} // namespace brackwold
