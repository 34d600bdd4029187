#pragma once

#include "base/inject/inject.h"
#include "game/shop/hero_shards/i_rotating_hero_shards_offer_persistence.h"

namespace brackwold {

class IClock;
class IDailyServerLocalTimeResetStrategy;
class IHeroFeatureModel;
class IHeroModel;
class IServerTimeProvider;

/// Each local day of the server's time it offers the highest hero not shown in this cycle, and the smallest pack not
/// bought for that hero. A purchase chooses again at once. The choice draws nothing at random.
class RotatingHeroShardsOfferDeterminationModel final : public IRotatingHeroShardsOfferDeterminationModel,
                                                        public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<bool>& IsEnabled() const override { return _persistence.IsEnabled(); }
    const ReactiveProperty<RotatingHeroShardsOfferType>& CurrentOfferType() const override {
        return _persistence.CurrentOfferType();
    }
    void UpdatedState() override { SetupInternal(); }

private:
    void SetupInternal();
    std::vector<IHeroModel*> EligibleHeroes();

    IDisposer& _disposer = Inject();
    IRotatingHeroShardsOfferPersistence& _persistence = Inject();
    IHeroFeatureModel& _heroes = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IDailyServerLocalTimeResetStrategy& _dailyReset = Inject();
    IClock& _clock = Inject();
};

} // namespace brackwold
