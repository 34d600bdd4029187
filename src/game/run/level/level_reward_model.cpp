/*
 * Pays what waves and pick-ups earn, and keeps the run's tallies in step with the player's
 * holdings. Coins pass through AddCoins, which notes them per wave, then like other currencies
 * through AddRewards to Credit, which raises holdings and tallies together. Event experience
 * bypasses this and goes straight to the holdings. Initialize has to run first, as it restores a
 * resumed run and subscribes to the wave events that clear the last-wave tally and trigger
 * RewardWave.
 */
#include "game/run/level/level_reward_model.h"

#include "base/math/rounding.h"
#include "base/random/i_random.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/powerups/i_stat_modifier_pool.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/player/i_player_stats_model.h"

#include <algorithm>
#include <cmath>

namespace brackwold {
namespace {

/// A whole dungeon run pays the coins of so many campaign waves.
constexpr int DungeonWavesWorth = 4;

} // namespace

void LevelRewardModel::Initialize() {
    // Gives every wave an entry, so that waves which have paid nothing still show up with 0.
    for (int index = 0; index < _level.WaveCount(); ++index)
        _coinsPerWave[index] = 0;
    if (const RunSavegame* run = _progress.ResumableRun()) {
        for (const auto& [index, coins] : run->CoinRewardsPerWave)
            _coinsPerWave[index] = coins;
        // Restored straight into the tally, because Credit would pay it into the holdings again.
        for (const auto& [currency, amount] : run->TotalRewardsReceived)
            _total[static_cast<CurrencyType>(currency)] += amount;
        TakeBackWhatIsPlayedAgain();
    }
    _statModifiers->ApplyModifiers(StatType::GuildEventPoints, _guildPointsStat, _disposer);
    // Cleared at the start of a wave, not at its end, so that what is picked up between waves
    // still counts towards the wave before.
    _events.OnWaveStarted().Subscribe([this] { _lastWave.Clear(); }).AddTo(_disposer);
    _events.OnWaveComplete().Subscribe([this](const WaveCompleteEvent& wave) { RewardWave(wave); }).AddTo(_disposer);
}

void LevelRewardModel::PickUpCoin() {
    const auto coins = static_cast<float>(_level.ChapterData().CoinAmountInBonusWave);
    if (_level.IsBonusWave()) {
        const BonusWaveConfig& bonus = *_level.LevelConfig().BonusWaveConfig;
        _coinRushFactor.Set(bonus.GoldDropScaling.Evaluate(1, bonus.MaxGoldDropFactor, _level.WaveTime().Value()));
        // Coins of a bonus wave are only gathered here, without the coin bonus; RewardWave pays
        // the sum. Each pick-up is rounded, halves going to the even number in the default
        // rounding mode: a factor of 1.5 on 3 coins gives 4.5 and adds 4.
        _coinRushCoins.Set(_coinRushCoins.Value() + std::nearbyint(_coinRushFactor.Value() * coins));
        return;
    }
    const std::int64_t amount = ApplyCoinBonus(coins);
    AddCoins(_level.CurrentWaveIndex().Value(), amount);
    _events.OnPickedUpCoinWithBonus().OnNext(amount);
}

void LevelRewardModel::PickUpGuildEventPoints(int amount) {
    if (!_level.IsLevelCompleted())
        _guildPoints.Set(_guildPoints.Value() + amount);
}

// Quotes the stash without paying it. GiveCoinStash repeats the calculation, so the two agree as
// long as stats and progress do not change in between.
std::int64_t LevelRewardModel::GetCoinStashAmount() {
    const ItemDto stash = _scalableRewards.ReplaceDTOs(_config.CoinPouchReward, ScalableMethod::GameRewards, true);
    return ApplyCoinBonus(static_cast<double>(stash.Amount));
}

std::int64_t LevelRewardModel::GiveCoinStash() {
    const std::int64_t amount = GetCoinStashAmount();
    AddCoins(_level.CurrentWaveIndex().Value(), amount);
    return amount;
}

void LevelRewardModel::AddRewards(CurrencyType currency, std::int64_t amount, bool applyBonus) {
    if (amount < 1)
        return;
    // Only scrolls grow here, since AddCoins is handed amounts with the coin bonus already in
    // them; 10 scrolls at a bonus of 0.25 make 12.5, rounded up to 13.
    if (const auto bonus = static_cast<float>(StatOf(StatType::ScrollsBonus));
        applyBonus && bonus > 0 && IsScroll(currency))
        amount = CeilToLong((bonus + 1) * static_cast<float>(amount));
    Credit(currency, amount, true);
}

// Pays without the scroll bonus and leaves the amount out of PaidSinceSnapshot, so a resumed run
// does not take it back.
void LevelRewardModel::AddKeptRewards(CurrencyType currency, std::int64_t amount) {
    if (amount > 0)
        Credit(currency, amount, false);
}

void LevelRewardModel::Credit(CurrencyType currency, std::int64_t amount, bool isPaidAgainOnReplay) {
    _currencies.AddCurrency(amount, currency, false);
    _total[currency] += amount;
    _lastWave[currency] += amount;
    if (_level.GameMode() == GameMode::Adventure)
        RecordAdventureLoot(currency, amount);
    // Between waves nothing is played again: what the sweep after a wave picks up stays the player's.
    if (RunSavegame* run = _progress.RunSavegame(); run && isPaidAgainOnReplay && !_level.IsWaveCleared().Value())
        run->PaidSinceSnapshot[static_cast<int>(currency)] += amount;
}

// Lowers the holdings and the adventure loot, but not the run's tallies. It needs a run savegame,
// so Initialize calls it only after finding a resumable run.
void LevelRewardModel::TakeBackWhatIsPlayedAgain() {
    RunSavegame& run = *_progress.RunSavegame();
    for (const auto& [id, paid] : run.PaidSinceSnapshot) {
        const auto currency = static_cast<CurrencyType>(id);
        // If 100 was paid but only 60 is left, 60 is taken and the other 40 is let go, since the
        // list is cleared below.
        const std::int64_t taken = std::min(paid, _currencies.GetCurrency(currency).Value());
        if (taken < 1)
            continue;
        _currencies.SubtractCurrency(taken, currency);
        if (_level.GameMode() == GameMode::Adventure)
            RecordAdventureLoot(currency, -taken);
    }
    // In the same frame as the holdings, so that no save takes back the stretch a second time.
    run.PaidSinceSnapshot.Clear();
}

ItemList LevelRewardModel::AddRewards(const ItemDto& item) {
    if (const ItemData* data = _catalog.TryGetItem(item.Id); data && data->Item.ItemType == ItemType::Currencies) {
        AddRewards(data->Item.CurrencyType, item.Amount);
        return {item};
    }
    const ItemList granted = _transactions.Process(TransactionData::Receive(item, TransactionSource::LevelReward));
    _items.insert(_items.end(), granted.begin(), granted.end());
    return granted;
}

double LevelRewardModel::StatOf(StatType type) const {
    return _stats.Get(type).Value();
}

std::int64_t LevelRewardModel::ApplyCoinBonus(double coins) const {
    // The two bonuses multiply: 100 coins at 0.5 and 0.5 give 1.5 * 100 * 1.5 = 225. The cast caps
    // the result at the range of int, although amounts are 64 bits wide.
    return SaturatingCast<int>((1 + StatOf(StatType::CoinsBonus)) * coins * (1 + StatOf(StatType::CoinTome)));
}

std::int64_t LevelRewardModel::NormalWaveCoins() const {
    return ApplyCoinBonus(
        static_cast<double>(_level.ChapterData().GetDirectAmountId(_catalog.GetCurrencyId(CurrencyType::Coins))));
}

std::int64_t LevelRewardModel::NormalWaveScrolls() const {
    return _level.ChapterData().GetDirectAmountId(_catalog.RandomScrollID());
}

void LevelRewardModel::AddCoins(int waveIndex, std::int64_t amount) {
    _coinsPerWave[waveIndex] += amount;
    AddRewards(CurrencyType::Coins, amount);
}

void LevelRewardModel::AddRandomScrolls(std::int64_t amount, bool applyBonus) {
    // One kind is drawn per call and gets the whole amount.
    AddRewards(_random.Pick(ScrollCurrencies), amount, applyBonus);
}

void LevelRewardModel::RecordAdventureLoot(CurrencyType currency, std::int64_t amount) {
    const std::optional<CustomItemType> scalable = ToScalableItem(currency);
    const auto standsForCurrency = [&](const ItemDto& reward) {
        const Item& item = _catalog.GetItem(reward.Id).Item;
        return item.Is(currency) || (scalable && item.Is(*scalable));
    };
    // Loot is noted only while the run's adventure is still the current one and the chapter's
    // one-time rewards include this currency, either directly or as its scalable item.
    if (_adventure->AdventureId().Value() == _state.Adventure().AdventureId &&
        std::ranges::any_of(_level.ChapterData().OneTimeRewards, standsForCurrency))
        _adventure->AddCollectedLoot(_catalog.Currency(currency, amount));
}

void LevelRewardModel::RewardWave(const WaveCompleteEvent& wave) {
    const GameMode mode = _level.GameMode();
    if (IsPlayground(mode))
        return;
    // Wave numbers start at 1 and the tally's keys at 0, so wave 1 has index 0.
    const int index = wave.WaveNumber - 1;
    if (mode == GameMode::Dungeon)
        RewardDungeonWave(index);
    else if (IsCampaign(mode) && wave.WaveType == WaveType::CoinRush)
        AddCoins(index, static_cast<std::int64_t>(_coinRushCoinsStat.Value()));
    else if (IsCampaign(mode))
        RewardNormalWave(index);
    // Comes after the wave's own pay, so that totals read there include the last wave.
    if (wave.IsLastWave)
        RewardCompletedRun();
}

void LevelRewardModel::RewardNormalWave(int waveIndex) {
    AddCoins(waveIndex, NormalWaveCoins());
    AddRandomScrolls(NormalWaveScrolls());
    for (const ItemDto& reward : _level.ChapterData().RewardsPerWave) {
        const Item& item = _catalog.GetItem(reward.Id).Item;
        // Both were already paid above from their direct amounts.
        if (item.Is(CurrencyType::Coins) || item.Is(CustomItemType::RandomScroll))
            continue;
        if (item.ItemType != ItemType::Currencies)
            throw std::logic_error(
                fmt::format("Only currencies are supported as extra rewards. Item: {}", item.ItemType));
        AddRewards(item.CurrencyType, reward.Amount);
    }
    // The fraction is cut off: a stat of 0.8 gives 0, which AddRewards ignores.
    AddRewards(CurrencyType::Energy, static_cast<std::int64_t>(StatOf(StatType::GainEnergyPerWave)));
}

void LevelRewardModel::RewardDungeonWave(int waveIndex) {
    const auto fullRun = static_cast<float>(_scalableRewards.CoinRewardPerWave() * DungeonWavesWorth);
    // With 25 coins per wave a full run is worth 100; a progress of 0.625 gives 62.5, cut to 62
    // before the coin bonus is applied.
    AddCoins(waveIndex, ApplyCoinBonus(std::trunc(_level.CurrentWaveProgress().Value() * fullRun)));

    // Event experience follows the best kill count of a run in this event. The count goes on the event's board with
    // it, as a run left now, by declining its resume or when the event ends, never reaches its result.
    if (_level.CurrentChapter() != _dungeon->EventID())
        return;
    // Spent plus unspent experience is what the kills have earned so far, and only kills beyond it
    // pay. With 30 spent and 20 held, 80 kills add 30 and 45 kills add nothing, so running this
    // after each wave does not pay the same kills twice.
    const std::int64_t held =
        _dungeonConfig->SpentEventXp(_state.DungeonEvent().League, _dungeon->RewardsClaimed().Value()) +
        _currencies.GetCurrency(CurrencyType::EventXp).Value();
    if (_level.EnemiesDefeatedCount() > held)
        _currencies.AddCurrency(_level.EnemiesDefeatedCount() - held, CurrencyType::EventXp, false);
    _progress.TrySetBestScoreForChapter(_dungeon->EventID(), GameMode::Dungeon, _level.EnemiesDefeatedCount());
}

} // namespace brackwold
