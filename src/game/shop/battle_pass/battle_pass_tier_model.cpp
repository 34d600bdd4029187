/*
 * Decides for each tier whether a reward waits, and pays it once. Authored tiers work out their
 * state from the real points and the premium flag; the recurring model follows the current tier,
 * which comes from the delayed points. A claim goes to the transaction processor with a callback
 * that marks the tier collected, and then the state is worked out again. When the season model
 * sends AutoCollect, both kinds claim what still waits.
 */
#include "game/shop/battle_pass/battle_pass_tier_model.h"

#include "base/reactive/combine.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"
#include "game/shop/battle_pass/i_battle_pass_rewards_model.h"

#include <algorithm>

namespace brackwold {

// data may be a temporary, as it is when the pool makes the models: the rewards are scaled into
// _tierRewards here and no reference to data is kept.
BattlePassTierModel::BattlePassTierModel(int tier, const BattlePassTierData& data, IDisposer& disposer)
    : _tier(tier),
      _disposer(disposer),
      _tierRewards(_calculator.ReplaceDTOs(data.FreeTierPayout, ScalableMethod::GameRewards, true),
                   _calculator.ReplaceDTOs(data.PremiumTierPayout, ScalableMethod::Monetization, true)) {
    // The rewards model must already hold this season's table. With totals of 100 for tier 2 and
    // 250 for tier 3, tier 3 gets the bounds 100 and 250 and a delta of 150.
    _pointsForPrevious = _battlePassRewardsModel.GetAccumulatedBattlePointsRequiredForTier(tier - 1);
    _pointsForCurrent = _battlePassRewardsModel.GetAccumulatedBattlePointsRequiredForTier(tier);
    _deltaNeeded = static_cast<float>(_pointsForCurrent - _pointsForPrevious);
    // Either change can open a slot: points can reach the tier, and buying premium opens the
    // premium slot of tiers reached long before.
    Merge(_battlePassRewardsModel.AccumulatedBattlePoints().AsUnit(), _battlePassPersistence.IsPremiumActive().AsUnit())
        .Subscribe([this] { SetTierState(); })
        .AddTo(_disposer);
    _battlePassModel.AutoCollect().Subscribe([this] { AutoCollect(); }).AddTo(_disposer);
}

const ReactiveProperty<bool>& BattlePassTierModel::IsPremiumActive() const {
    return _battlePassPersistence.IsPremiumActive();
}

void BattlePassTierModel::SetTierState() {
    const std::int64_t points = _battlePassRewardsModel.AccumulatedBattlePoints().Value();
    // Equal points count as reached, which agrees with TierInProgress, where a tier stops being in
    // progress at its exact total.
    const bool reached = points >= _pointsForCurrent;
    // With bounds of 100 and 250, 130 points give 0.2; 80 points give 0 through the max, and 400
    // give 2, which the clamp cuts to 1.
    const float progress = static_cast<float>(std::max<std::int64_t>(0, points - _pointsForPrevious)) / _deltaNeeded;
    _tierProgress.Set(std::clamp(progress, 0.0f, 1.0f));
    const auto state = [this](bool open, BattlePassTrack track) {
        if (!open)
            return BattlePassTierState::Locked;
        return _battlePassPersistence.IsTierCollected(track, _tier) ? BattlePassTierState::Collected
                                                                    : BattlePassTierState::Unlocked;
    };
    _canCollectFree.Set(state(reached, BattlePassTrack::Free));
    _canCollectPremium.Set(
        state(reached && _battlePassPersistence.IsPremiumActive().Value(), BattlePassTrack::Premium));
}

ItemList BattlePassTierModel::Claim(const ItemDto& item, BattlePassTrack track) {
    // A slot pays once: a second tap, or a claim of all beside a slot's own, finds it collected.
    const auto& state = track == BattlePassTrack::Free ? _canCollectFree : _canCollectPremium;
    if (state.Value() != BattlePassTierState::Unlocked)
        return {};
    TransactionData transaction = track == BattlePassTrack::Free
                                      ? TransactionData::BattlePassFreeReward(ItemList{item})
                                      : TransactionData::BattlePassPremiumReward(ItemList{item});
    // The collected mark is handed to the processor together with the payout; this method does not
    // set it by itself.
    ItemList granted = _transactionProcessor.Process(
        std::move(transaction).With([this, track] { _battlePassPersistence.SetTierCollected(track, _tier); }));
    // Collecting is neither a points nor a premium change, so the subscription does not cover it:
    // without this call the slot would stay Unlocked and could pay again.
    SetTierState();
    return granted;
}

ItemList BattlePassTierModel::ClaimFree() {
    return Claim(_tierRewards.first, BattlePassTrack::Free);
}

ItemList BattlePassTierModel::ClaimPremium() {
    return Claim(_tierRewards.second, BattlePassTrack::Premium);
}

// Only the item id is the caller's. The amount is that of the scaled premium reward, so a
// placeholder of 25 pays 25 of the chosen shards. It uses the same slot as ClaimPremium: once
// either has paid, the other returns an empty list.
ItemList BattlePassTierModel::ClaimPremiumHeroShards(int heroShardsId) {
    return Claim({heroShardsId, _tierRewards.second.Amount, 0}, BattlePassTrack::Premium);
}

// Each slot is tested on its own, so a tier reached without premium still pays its free reward.
void BattlePassTierModel::AutoCollect() {
    if (_canCollectFree.Value() == BattlePassTierState::Unlocked)
        ClaimFree();
    if (_canCollectPremium.Value() == BattlePassTierState::Unlocked)
        ClaimPremium();
}

BattlePassLastTierModel::BattlePassLastTierModel(const BattlePassSeasonConfig& season, IDisposer& disposer)
    : _seasonConfig(season), _disposer(disposer) {
    const ReactiveProperty<int>& current = _battlePassRewardsModel.CurrentTier();
    // The current tier is the one still in progress. With 60 authored tiers, 61 means that no
    // recurring tier is complete yet, and 62 is the first value with one to pay.
    current.Filter([this](int tier) { return tier > FirstLastTier(); })
        .Subscribe([this](int tier) { SetTierState(tier); })
        .AddTo(_disposer);
    // True from 61 on, one step before the filter above lets a value through: here it is enough
    // that tier 60 is full.
    _hasReached.Follow(current.Map([this](int tier) { return tier >= FirstLastTier(); })).AddTo(_disposer);
    _battlePassModel.AutoCollect().Subscribe([this] { AutoCollect(); }).AddTo(_disposer);
}

int BattlePassLastTierModel::FirstLastTier() const {
    return _battlePassRewardsModel.LastTier() + 1;
}

// Looks for the lowest uncollected tier below the one in progress. With tierReached at 64 and 61
// collected, it stops at 62 and leaves 63 for the call after the next claim.
void BattlePassLastTierModel::SetTierState(int tierReached) {
    for (int tier = FirstLastTier(); tier < tierReached; ++tier) {
        if (!_battlePassPersistence.IsTierCollected(BattlePassTrack::Recurring, tier)) {
            _collectionTier = tier;
            _tierState.Set(BattlePassTierState::Unlocked);
            return;
        }
    }
    // _collectionTier keeps its old value here, which is why Claim checks that tier again.
    _tierState.Set(BattlePassTierState::Locked);
}

ItemList BattlePassLastTierModel::Claim() {
    // Copied, because SetTierState moves _collectionTier on to the next waiting tier while the
    // mark must name the one being paid.
    const int tier = _collectionTier;
    if (tier < FirstLastTier() || tier >= _battlePassRewardsModel.CurrentTier().Value() ||
        _battlePassPersistence.IsTierCollected(BattlePassTrack::Recurring, tier))
        return {};
    // Paid as configured, without the calculator that scales the authored tiers' rewards.
    const ItemList payout{_seasonConfig.LastTierPayout};
    _transactionProcessor.Process(TransactionData::BattlePassCompletedReward(payout).With(
        [this, tier] { _battlePassPersistence.SetTierCollected(BattlePassTrack::Recurring, tier); }));
    SetTierState(_battlePassRewardsModel.CurrentTier().Value());
    return payout;
}

void BattlePassLastTierModel::AutoCollect() {
    // Claim pays a single tier, so the loop points it at each waiting one in turn: with the
    // current tier at 64 and 61 collected, it pays 62 and then 63.
    for (int tier = FirstLastTier(); tier < _battlePassRewardsModel.CurrentTier().Value(); ++tier) {
        if (!_battlePassPersistence.IsTierCollected(BattlePassTrack::Recurring, tier)) {
            _collectionTier = tier;
            Claim();
        }
    }
}

} // namespace brackwold
