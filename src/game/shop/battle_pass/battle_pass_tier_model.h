/*
 * Turns season data and points into slots that can be claimed. An authored tier takes its scaled
 * rewards and point bounds at construction and needs no config afterwards, while the recurring
 * model keeps a reference to the season and walks its tiers by number. Both put their
 * subscriptions on the disposer they are given; as the callbacks capture this, they must end no
 * later than the model does.
 */
#pragma once

#include "game/shop/battle_pass/battle_pass_season_config.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_tier_model.h"

namespace brackwold {

class IBattlePassModel;
class IBattlePassPersistence;
class IBattlePassRewardsModel;
class IScalableRewardsCalculator;
class ITransactionProcessor;

/// One authored tier. Its slots follow the real points and the premium flag; its rewards are scaled once, when the
/// season's models are made. At a season's end it claims whatever it still holds.
class BattlePassTierModel final : public IBattlePassTierModel {
public:
    BattlePassTierModel(int tier, const BattlePassTierData& data, IDisposer& disposer);

    int Tier() const override { return _tier; }
    const ReactiveProperty<float>& TierProgress() const override { return _tierProgress; }
    const ReactiveProperty<BattlePassTierState>& PremiumState() const override { return _canCollectPremium; }
    const ReactiveProperty<BattlePassTierState>& FreeState() const override { return _canCollectFree; }
    const std::pair<ItemDto, ItemDto>& TierRewards() const override { return _tierRewards; }
    const ReactiveProperty<bool>& IsPremiumActive() const override;
    ItemList ClaimPremium() override;
    ItemList ClaimPremiumHeroShards(int heroShardsId) override;
    ItemList ClaimFree() override;

private:
    void SetTierState();
    // Shared by the three public claims; gives an empty list unless the track's slot is Unlocked.
    // Pass only Free or Premium, since whatever is not Free is handled as the premium slot.
    ItemList Claim(const ItemDto& item, BattlePassTrack track);
    void AutoCollect();

    IBattlePassModel& _battlePassModel = Inject();
    IBattlePassRewardsModel& _battlePassRewardsModel = Inject();
    ITransactionProcessor& _transactionProcessor = Inject();
    IBattlePassPersistence& _battlePassPersistence = Inject();
    // The constructor uses this to initialize _tierRewards, so it must stay declared above that
    // member.
    IScalableRewardsCalculator& _calculator = Inject();
    int _tier;
    IDisposer& _disposer;
    ReactiveProperty<float> _tierProgress{0};
    ReactiveProperty<BattlePassTierState> _canCollectPremium{BattlePassTierState::Locked};
    ReactiveProperty<BattlePassTierState> _canCollectFree{BattlePassTierState::Locked};
    std::pair<ItemDto, ItemDto> _tierRewards;
    // The total points at which the tier begins; it is reached at _pointsForCurrent.
    int _pointsForPrevious = 0;
    int _pointsForCurrent = 0;
    // A float because it serves only as the divisor of the progress.
    float _deltaNeeded = 0;
};

/// Every recurring tier at once: it pays the season's recurring reward for each one reached, lowest first.
class BattlePassLastTierModel final : public IBattlePassLastTierModel {
public:
    BattlePassLastTierModel(const BattlePassSeasonConfig& season, IDisposer& disposer);

    ItemList Claim() override;
    const ReactiveProperty<BattlePassTierState>& TierState() const override { return _tierState; }
    const ItemDto& Payout() const override { return _seasonConfig.LastTierPayout; }
    int BattlePointsRequired() const override { return _seasonConfig.BattlePointsRequiredLastTier; }
    const ReactiveProperty<bool>& HasReached() const override { return _hasReached; }

private:
    int FirstLastTier() const;
    void SetTierState(int tierReached);
    void AutoCollect();

    IBattlePassModel& _battlePassModel = Inject();
    IBattlePassRewardsModel& _battlePassRewardsModel = Inject();
    ITransactionProcessor& _transactionProcessor = Inject();
    IBattlePassPersistence& _battlePassPersistence = Inject();
    // Held by reference, and Payout hands out a part of it, so the season must outlive this model.
    const BattlePassSeasonConfig& _seasonConfig;
    IDisposer& _disposer;
    ReactiveProperty<bool> _hasReached{false};
    ReactiveProperty<BattlePassTierState> _tierState{BattlePassTierState::Locked};
    // The tier that the next Claim tries to pay, 0 until one has waited. It is not reset when the
    // state returns to Locked, so it does not tell by itself that a reward waits.
    int _collectionTier = 0;
};

} // namespace brackwold
