/*
 * Turns battle points into tiers. A change of season or of the unlock rebuilds the cumulative
 * point table, then the tier models that read it, and then subscribes to the delayed points, whose
 * changes set the current tier and its progress. What belongs to one season hangs on _season, so
 * that clearing it ends the old one before the next is built.
 */
#include "game/shop/battle_pass/battle_pass_rewards_model.h"

#include "base/reactive/combine.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/shop/battle_pass/battle_pass_season_config.h"
#include "game/shop/battle_pass/battle_pass_tier_table.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_tier_model.h"

#include <algorithm>

namespace brackwold {

void BattlePassRewardsModel::Initialize() {
    CombineLatestNonAlloc(_model.SeasonConfig(), _model.Unlocked())
        .Subscribe([this] {
            // The callback is given no values, so both are read again here. The config can still
            // be null or the pass still locked, and then nothing is built.
            const BattlePassSeasonConfig* season = _model.SeasonConfig().Value();
            if (season && _model.Unlocked().Value())
                OnSeasonConfig(*season);
        })
        .AddTo(_disposer);
}

void BattlePassRewardsModel::OnSeasonConfig(const BattlePassSeasonConfig& season) {
    // Comes first, because the pool and the points subscription below register on _season: cleared
    // later, it would take the new season down too.
    _season.Clear();
    // This and the table are set before the pool runs: the recurring model reads LastTier, and the
    // authored ones look up their bounds in the table.
    _lastTier = BattlePassSeasonConfig::AuthoredTiers;
    _accumulatedBpRequiredPerTier = AccumulatedRequiredBpPerTier(season, IBattlePassModel::MaxTier);
    _pool.InitializeModels(season, _season);
    _currencies.GetDelayed(CurrencyType::BattlePoints)
        .DelayedAmount()
        .Subscribe([this](std::int64_t points) { OnBattlePointsChange(points); })
        .AddTo(_season);
}

void BattlePassRewardsModel::OnBattlePointsChange(std::int64_t points) {
    const std::vector<int>& table = _accumulatedBpRequiredPerTier;
    const int tier = TierInProgress(table, points);
    _currentTier.Set(tier);
    if (tier >= static_cast<int>(table.size())) {
        // Past the top tier there is no tier in progress: the progress holds the top tier, full, for every reader.
        const std::int64_t top = table[table.size() - 1] - table[table.size() - 2];
        _currentProgress.Set({1.0f, top, top});
        return;
    }
    // With a table of 0, 100, 250 and 130 points, tier 2 is in progress: lower is 100, upper 250,
    // the fraction 0.2, with 30 earned of 150 needed.
    const std::int64_t lower = table[static_cast<std::size_t>(tier - 1)];
    const std::int64_t upper = table[static_cast<std::size_t>(tier)];
    const float fraction = std::clamp(
        static_cast<float>(std::max<std::int64_t>(0, points - lower)) / static_cast<float>(upper - lower), 0.0f, 1.0f);
    _currentProgress.Set({fraction, upper - lower, points - lower});
}

const ReactiveProperty<std::int64_t>& BattlePassRewardsModel::AccumulatedBattlePoints() const {
    return _currencies.GetCurrency(CurrencyType::BattlePoints);
}

int BattlePassRewardsModel::FirstUnclaimedTierOrCurrent() const {
    const int current = _currentTier.Value();
    // _lastTier is 0 until a season is built, and then there are no tiers to search.
    if (_lastTier <= 1)
        return current;
    // Premium slots count only while premium is active; otherwise a free player's uncollected
    // premium rewards would hold the answer at tier 1.
    const bool premium = _persistence.IsPremiumActive().Value();
    for (int tier = 1; tier <= current && tier < _lastTier; ++tier) {
        if (!_persistence.IsTierCollected(BattlePassTrack::Free, tier) ||
            (premium && !_persistence.IsTierCollected(BattlePassTrack::Premium, tier)))
            return tier;
    }
    return current;
}

int BattlePassRewardsModel::GetAccumulatedBattlePointsRequiredForTier(int tier) const {
    // Throws std::out_of_range for a tier beyond the table, and for a negative one, which the cast
    // turns into a huge index.
    return _accumulatedBpRequiredPerTier.at(static_cast<std::size_t>(tier));
}

const ReactiveProperty<int>& BattlePassRewardsModel::HeroShardRewardItemId() const {
    return _persistence.HeroShardRewardItemId();
}

void BattlePassRewardsModel::SetHeroShardRewardItemId(int heroShardId) {
    _persistence.HeroShardRewardItemId().Set(heroShardId);
}

} // namespace brackwold
