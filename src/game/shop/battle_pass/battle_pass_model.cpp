/*
 * Runs the monthly season of the battle pass: it unlocks the pass by chapter, notices a new month
 * and publishes the season's config. Initialize subscribes to the chapter and to the monthly
 * reset, and each reset signal leads to TryReset. When a season has ended, the tier models are
 * asked to collect first, SettleEndedSeason pays what remains, and only then are the points and
 * claims cleared. Premium state and claims live in the persistence, and points in the currencies.
 */
#include "game/shop/battle_pass/battle_pass_model.h"

#include "base/time/i_clock.h"
#include "game/app/resets/i_reset_strategy.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/i_server_time_provider.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/battle_pass_tier_table.h"
#include "game/shop/battle_pass/i_battle_pass_persistence.h"

namespace brackwold {

namespace {

constexpr int PotAtSeasonStart = 250;

} // namespace

void BattlePassModel::Initialize() {
    // Subscribed before the reset check below, because SettleEndedSeason pays nothing while the
    // pass is locked. Nothing sets the flag back to false.
    _progress.Normal()
        .CurrentChapter()
        .Filter([this](int chapter) { return chapter >= _unlocks.BattlePassUnlockChapter; })
        .Subscribe([this] { _unlocked.Set(true); })
        .AddTo(_disposer);
    // StartWith makes one check at once, so a month that changed while the game was closed is
    // noticed without waiting for the next reset.
    _months.OnReset().StartWith().Subscribe([this] { TryReset(); }).AddTo(_disposer);
}

const ReactiveProperty<bool>& BattlePassModel::IsActive() const {
    return _persistence.IsPremiumActive();
}

const ReactiveProperty<double>& BattlePassModel::SecondsLeftToReset() const {
    return _months.SecondsToReset();
}

void BattlePassModel::TryReset() {
    const DateTimeOffset now = _serverTime.LastReceivedTime().Value();
    const DateTimeOffset local = _clock.ToLocal(now);
    const BattlePassId season{local.Year(), local.Month()};
    // The stored season must be older and the reset strategy must agree, so a clock that falls
    // back to an earlier month starts nothing.
    if (season > _persistence.BattlePassId() && _months.ShouldReset(_persistence.InProgressPassStartedDate())) {
        // The order matters: the delayed amount is brought up to date, the models and then the
        // settlement pay by the old points, and only afterwards are the points zeroed. The
        // persistence comes last, since its reset wipes the claims, the premium flag and the start
        // date that the settlement reads.
        _currencies.GetDelayed(CurrencyType::BattlePoints).Update();
        _autoCollect.OnNext();
        SettleEndedSeason();
        _currencies.SetAmount(0, CurrencyType::BattlePoints);
        _currencies.SetAmount(PotAtSeasonStart, CurrencyType::BattlePointsPot);
        _persistence.Reset(season, now);
    }
    // Runs without a reset too, so the config is also set on a launch in mid-season. It follows
    // the month in which the stored season started.
    _seasonConfig.Set(&_config.GetCurrentSeason(_clock.ToLocal(_persistence.InProgressPassStartedDate()).Month()));
}

/// The tier models claim what they hold as a season ends, but at the start of a scope they are not made yet, as this
/// model comes first: a launch into a later month would lose the ended season's rewards. So whatever the table and
/// the claims show as reached and unclaimed is paid here, once the models have had their turn.
void BattlePassModel::SettleEndedSeason() {
    if (!_unlocked.Value() || _persistence.BattlePassId() == BattlePassId{})
        return;
    // The stored start date still belongs to the ended season here, so this finds the config its
    // rewards were earned under.
    const BattlePassSeasonConfig& season =
        _config.GetCurrentSeason(_clock.ToLocal(_persistence.InProgressPassStartedDate()).Month());
    const std::vector<int> table = AccumulatedRequiredBpPerTier(season, MaxTier);
    const std::int64_t points = _currencies.GetCurrency(CurrencyType::BattlePoints).Value();
    const bool premium = _persistence.IsPremiumActive().Value();
    const auto pay = [this](BattlePassTrack track, int tier, const TransactionData& transaction) {
        // Tiers that the models have just collected are skipped here, which keeps a reward from
        // being paid twice.
        if (_persistence.IsTierCollected(track, tier))
            return;
        _transactions.Process(transaction);
        _persistence.SetTierCollected(track, tier);
    };
    for (int tier = 1; tier <= BattlePassSeasonConfig::AuthoredTiers; ++tier) {
        // The table holds accumulated requirements, so the first tier out of reach ends the
        // search.
        if (points < table[static_cast<std::size_t>(tier)])
            break;
        const BattlePassTierData data = season.BattlePassTierData(tier);
        pay(BattlePassTrack::Free, tier,
            TransactionData::BattlePassFreeReward(
                ItemList{_calculator.ReplaceDTOs(data.FreeTierPayout, ScalableMethod::GameRewards, true)}));
        if (premium)
            pay(BattlePassTrack::Premium, tier,
                TransactionData::BattlePassPremiumReward(
                    ItemList{_calculator.ReplaceDTOs(data.PremiumTierPayout, ScalableMethod::Monetization, true)}));
    }
    const int inProgress = TierInProgress(table, points);
    // The tier in progress is not complete and is left out: with 30 authored tiers and tier 33 in
    // progress, 31 and 32 are paid.
    for (int tier = BattlePassSeasonConfig::AuthoredTiers + 1; tier < inProgress; ++tier)
        pay(BattlePassTrack::Recurring, tier,
            TransactionData::BattlePassCompletedReward(ItemList{season.LastTierPayout}));
}

} // namespace brackwold
