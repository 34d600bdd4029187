#pragma once

#include "base/inject/inject.h"
#include "game/shop/battle_pass/i_battle_pass_tier_model.h"

namespace brackwold {

/// Makes the season's tier models with the season's lifetime, and tells whether any of them has a reward waiting.
class BattlePassTierModelPool final : public IBattlePassTierModelPool {
public:
    void InitializeModels(const BattlePassSeasonConfig& season, IDisposer& disposer) override;
    const OrderedDictionary<int, IBattlePassTierModel*>& ModelPool() const override { return _modelPool; }
    IBattlePassLastTierModel* LastTierModel() const override { return _lastTierModel; }
    const ReactiveProperty<bool>& CanClaimAnyReward() const override { return _canClaimAnyReward; }

private:
    IBattlePassTierModelFactory& _tiers = Inject();
    IBattlePassLastTierModelFactory& _lastTiers = Inject();
    OrderedDictionary<int, IBattlePassTierModel*> _modelPool;
    IBattlePassLastTierModel* _lastTierModel = nullptr;
    ReactiveProperty<bool> _canClaimAnyReward{false};
};

} // namespace brackwold
