/*
 * Builds a season's authored tier models and its recurring one, keeps plain pointers to them, and
 * folds their states into a single flag.
 */
#include "game/shop/battle_pass/battle_pass_tier_model_pool.h"

#include "base/reactive/combine.h"
#include "game/shop/battle_pass/battle_pass_season_config.h"

#include <algorithm>

namespace brackwold {

void BattlePassTierModelPool::InitializeModels(const BattlePassSeasonConfig& season, IDisposer& disposer) {
    _modelPool.Clear();
    // The tier data is a temporary that is gone after each Create, so a model must take what it
    // needs while it is made.
    for (int tier = 1; tier <= BattlePassSeasonConfig::AuthoredTiers; ++tier)
        _modelPool.Add(tier, &_tiers.Create(tier, season.BattlePassTierData(tier), disposer));
    _lastTierModel = &_lastTiers.Create(season, disposer);
    std::vector<Observable<BattlePassTierState>> states;
    for (IBattlePassTierModel* model : _modelPool.Values())
        states.push_back(model->FreeState());
    for (IBattlePassTierModel* model : _modelPool.Values())
        states.push_back(model->PremiumState());
    states.push_back(_lastTierModel->TierState());
    // With 60 authored tiers, 121 states feed this: 60 free, 60 premium and the recurring one.
    _canClaimAnyReward
        .Follow(CombineLatest(states).Map([](const std::vector<BattlePassTierState>& all) {
            return std::ranges::find(all, BattlePassTierState::Unlocked) != all.end();
        }))
        .AddTo(disposer);
    // The pointers go with the season, so readers then find an empty pool and a null.
    disposer.OnDisposal([this] {
        _modelPool.Clear();
        _lastTierModel = nullptr;
    });
}

} // namespace brackwold
