/*
 * Keeps the season's point table, current tier and progress as its own state, while claims,
 * premium and the chosen hero shards stay in persistence and are read from there.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/shop/battle_pass/i_battle_pass_rewards_model.h"

#include <vector>

namespace brackwold {

class IBattlePassModel;
class IBattlePassPersistence;
class IBattlePassTierModelPool;
class ICurrenciesPersistence;
struct BattlePassSeasonConfig;

/// Builds each season's tier table and tier models once the pass is unlocked, and follows the points through them.
class BattlePassRewardsModel final : public IBattlePassRewardsModel, public IInitializable {
public:
    void Initialize() override;

    const ReactiveProperty<std::int64_t>& AccumulatedBattlePoints() const override;
    const ReactiveProperty<int>& CurrentTier() const override { return _currentTier; }
    const ReactiveProperty<BattlePassProgress>& CurrentProgress() const override { return _currentProgress; }
    int LastTier() const override { return _lastTier; }
    int FirstUnclaimedTierOrCurrent() const override;
    int GetAccumulatedBattlePointsRequiredForTier(int tier) const override;
    const ReactiveProperty<int>& HeroShardRewardItemId() const override;
    void SetHeroShardRewardItemId(int heroShardId) override;

private:
    void OnSeasonConfig(const BattlePassSeasonConfig& season);
    void OnBattlePointsChange(std::int64_t points);

    IDisposer& _disposer = Inject();
    IBattlePassModel& _model = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    IBattlePassPersistence& _persistence = Inject();
    IBattlePassTierModelPool& _pool = Inject();
    // Built from _disposer, so it must stay declared after it: members are initialized in
    // declaration order.
    TransientDisposer _season{_disposer};
    // 0 only until the first points arrive for a season, since TierInProgress returns at least 1.
    ReactiveProperty<int> _currentTier{0};
    ReactiveProperty<BattlePassProgress> _currentProgress;
    // Has one entry from the start, so that asking for tier 0 gives 0 even before a season; a
    // higher tier throws until the table is built.
    std::vector<int> _accumulatedBpRequiredPerTier{0};
    int _lastTier = 0;
};

} // namespace brackwold
