/*
 * Feeds a run's reward tallies from wave events and pick-ups, and offers them to the rest of the
 * run. Credit is the shared step behind the currency tallies, while coins are also filed under
 * their wave. The getters return references to live members, so a reader that needs an earlier
 * state must copy it. Coin rush coins and guild points are kept as raw sums, with Stat members on
 * top that apply bonuses and modifiers.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/app/stats/stat.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/powerups/stat_type.h"
#include "game/run/level/i_level_reward_model.h"

#include <optional>

namespace brackwold {

class IAdventurePersistence;
class IArenaPersistence;
class IBattlePassLevelRewardModel;
class ICurrenciesPersistence;
class IGameEventsModel;
class ILevelModel;
class ILevelStateModel;
class IPlayerStatsModel;
class IProgressPersistence;
class IRandom;
class IScalableRewardsCalculator;
class IStatModifierPool;
class ItemCatalog;
class ITimeLimitedEventModel;
class TimeLimitedEventConfig;
class ITransactionProcessor;
class ITutorialPersistence;
class PreferencesManager;
struct WaveCompleteEvent;

struct LevelRewardConfig {
    /// What a coin stash holds. It may be a placeholder that grows with the player's progress.
    ItemDto CoinPouchReward;
    RECORD(LevelRewardConfig, CoinPouchReward);
};

/// What waves and pick-ups pay is in level_reward_model.cpp, and what the end of a run pays in level_end_rewards.cpp.
class LevelRewardModel final : public ILevelRewardModel, public IInitializable {
public:
    void Initialize() override;

    const OrderedDictionary<int, std::int64_t>& CoinRewardPerWave() const override { return _coinsPerWave; }
    const CurrencyTally& RewardsReceivedTotal() const override { return _total; }
    const CurrencyTally& RewardsReceivedLastWave() const override { return _lastWave; }
    const ItemList& NonCurrencyRewardsReceived() const override { return _items; }
    const IStatValue& CollectedGuildPoints() const override { return _guildPointsStat; }
    const IStatValue& CoinRushCoinsStat() const override { return _coinRushCoinsStat; }
    const ReactiveProperty<float>& CurrentCoinRushScalingFactor() const override { return _coinRushFactor; }

    void PickUpCoin() override;
    void PickUpGuildEventPoints(int amount) override;
    std::int64_t GetCoinStashAmount() override;
    std::int64_t GiveCoinStash() override;
    // A default argument comes from the static type at the call, so a caller through the interface
    // gets the interface's default, whatever is written here.
    void AddRewards(CurrencyType currency, std::int64_t amount, bool applyBonus = true) override;
    void AddKeptRewards(CurrencyType currency, std::int64_t amount) override;
    ItemList AddRewards(const ItemDto& item) override;

    void ProcessGameOverRewards(int waveIndex) override;
    void ClaimOneTimeRewards() override;
    float GetMultiplyRewardsFactor() const override;
    CurrencyTally MultipliedRewards() const override;
    void MultiplyRewards() override;

private:
    double StatOf(StatType type) const;
    std::int64_t ApplyCoinBonus(double coins) const;
    std::int64_t NormalWaveCoins() const;
    std::int64_t NormalWaveScrolls() const;
    void AddCoins(int waveIndex, std::int64_t amount);
    void AddRandomScrolls(std::int64_t amount, bool applyBonus = true);
    // With isPaidAgainOnReplay set, pay during an uncleared wave is also noted in the savegame,
    // for TakeBackWhatIsPlayedAgain to subtract after a resume.
    void Credit(CurrencyType currency, std::int64_t amount, bool isPaidAgainOnReplay);
    void RecordAdventureLoot(CurrencyType currency, std::int64_t amount);
    /// A continued run plays again what the wave in play paid after its snapshot: that pay is taken back, as far as it
    /// is still held.
    void TakeBackWhatIsPlayedAgain();
    void RewardWave(const WaveCompleteEvent& wave);
    void RewardNormalWave(int waveIndex);
    void RewardDungeonWave(int waveIndex);

    void RewardCompletedRun();
    void RewardChanceKeys();
    /// The share of the run's total of that currency, rounded up.
    std::int64_t ShareOfTotal(CurrencyType currency, float share) const;
    void AddShareOfTotal(CurrencyType currency, float share);
    ItemList ScaledOneTimeRewards() const;
    void ClaimAdventureRewards();
    void ClaimArenaRewards();
    /// Into the piggy bank's count and the tower's next animation, for the arena the progress belongs to.
    void RecordArenaTokens(std::int64_t amount);

    IDisposer& _disposer = Inject();
    ILevelModel& _level = Inject();
    ILevelStateModel& _state = Inject();
    IGameEventsModel& _events = Inject();
    IProgressPersistence& _progress = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ITransactionProcessor& _transactions = Inject();
    IScalableRewardsCalculator& _scalableRewards = Inject();
    IPlayerStatsModel& _stats = Inject();
    ITutorialPersistence& _tutorial = Inject();
    IRandom& _random = Inject();
    PreferencesManager& _preferences = Inject();
    const ItemCatalog& _catalog = Inject();
    const ChapterConfig& _chapters = Inject();
    const LevelRewardConfig& _config = Inject();
    // Wrapped in Lazy, so that a model belonging to one mode need not be resolved in a run of
    // another: RewardDungeonWave, for instance, reaches for _dungeon only in dungeon runs.
    Lazy<IStatModifierPool> _statModifiers;
    Lazy<IBattlePassLevelRewardModel> _battlePass;
    Lazy<IAdventurePersistence> _adventure;
    Lazy<IArenaPersistence> _arena;
    Lazy<ITimeLimitedEventModel> _dungeon;
    Lazy<const TimeLimitedEventConfig> _dungeonConfig;

    // Holds coins only, bonus included, keyed by the wave index counted from 0.
    OrderedDictionary<int, std::int64_t> _coinsPerWave;
    CurrencyTally _total;
    // Between waves it holds the last wave's pay plus what was credited since.
    CurrencyTally _lastWave;
    // AddRewards puts granted items here and sends currencies to the tallies instead.
    ItemList _items;
    // The raw sum that PickUpCoin gathers in bonus waves, before any coin bonus.
    ReactiveProperty<double> _coinRushCoins;
    // Must stay below _coinRushCoins, on which it is built, because members are initialised in
    // order of declaration. The bonus is applied to the whole sum: 40 gathered coins read as 60 at
    // a coin bonus of 0.5 without a tome. The function captures this, so it is tied to the address
    // of the model it was created in.
    Stat _coinRushCoinsStat{_coinRushCoins,
                            [this](double coins, double) { return static_cast<double>(ApplyCoinBonus(coins)); }};
    ReactiveProperty<double> _guildPoints;
    // Initialize attaches the guild point modifiers to this stat, and _guildPoints stays the raw
    // count.
    Stat _guildPointsStat{_guildPoints};
    // A factor of 1 changes nothing; it stands until a coin picked up in a bonus wave sets
    // another.
    ReactiveProperty<float> _coinRushFactor{1};
};

} // namespace brackwold
