/*
 * Pays out what a run is owed at its end: a consolation after defeat, the full set after
 * completion, and the extra share when rewards are multiplied. Most grants go through AddRewards,
 * which also feeds the run's tallies, and several amounts are shares of those tallies. The order
 * of the grants therefore matters, as a share counts just what was credited before it.
 */
#include "base/math/rounding.h"
#include "base/random/random.h"
#include "game/app/platform/preferences_manager.h"
#include "game/economy/currency_type_extensions.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/modes/arena/i_arena_persistence.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/level/level_reward_model.h"
#include "game/shop/battle_pass/i_battle_pass_level_reward_model.h"

#include <cmath>

namespace brackwold {
namespace {

// A fifth on top: 101 of a currency adds 20.2, rounded up to 21.
constexpr float AdventureAdShare = 0.2f;
constexpr int AdventurePassMultiplier = 2;

/// A resumed run gets the same seed, so a restart cannot roll its keys anew.
int RunSeed(std::string_view userId, int runsStarted) {
    constexpr std::uint32_t Radix = 31;
    // Unsigned arithmetic lets a long id wrap round instead of overflowing. For the id "ab", 97 *
    // 31 + 98 gives 3105, and 2 started runs make the seed 3107.
    std::uint32_t hash = 0;
    for (const unsigned char letter : userId)
        hash = hash * Radix + letter;
    return static_cast<int>(hash + static_cast<std::uint32_t>(runsStarted));
}

} // namespace

// Dungeons pay by wave, and campaign chapters pay for the part of a normal wave that was played; a
// lost boss or coin-rush wave adds nothing there. The battle pass pays in all cases.
void LevelRewardModel::ProcessGameOverRewards(int waveIndex) {
    if (_level.GameMode() == GameMode::Dungeon) {
        RewardDungeonWave(waveIndex);
    } else if (IsCampaign(_level.GameMode()) && _level.WaveType() == WaveType::Normal && _level.CurrentChapter() > 0) {
        // Half a wave at a multiplier of 0.5 gives a share of 0.25. Of 101 coins that is 26,
        // rounded up before the coin bonus, while of 10 scrolls it is 2, rounded down.
        const float share = _level.CurrentWaveProgress().Value() * _chapters.CoinsPityMultiplier;
        AddCoins(waveIndex, ApplyCoinBonus(std::ceil(share * static_cast<float>(NormalWaveCoins()))));
        AddRandomScrolls(static_cast<std::int64_t>(share * static_cast<float>(NormalWaveScrolls())));
    }
    _battlePass->GiveFailRewards(waveIndex);
}

void LevelRewardModel::ClaimOneTimeRewards() {
    _transactions.Process(TransactionData::ChapterOneTimeReward(_level.ChapterData().OneTimeRewards));
    // A mode without chapter progress gives null, and then nothing is marked as collected.
    if (IChapterProgressPersistence* progress = _progress.TryGetChapterProgress(_level.GameMode()))
        progress->SetOneTimeRewardCollectedInChapter(_level.CurrentChapter());
}

// A factor of 1 adds the whole total again, so it doubles the rewards.
float LevelRewardModel::GetMultiplyRewardsFactor() const {
    return _level.GameMode() == GameMode::Adventure ? AdventureAdShare : 1;
}

CurrencyTally LevelRewardModel::MultipliedRewards() const {
    CurrencyTally bonus;
    for (const auto& [currency, amount] : _total) {
        if (currency != CurrencyType::EventXp && currency != CurrencyType::GuildEventPoints)
            bonus.Add(currency, ShareOfTotal(currency, GetMultiplyRewardsFactor()));
    }
    return bonus;
}

// Meant to run once per run: at a factor of 1, a first call turns 100 into 200, and a second would
// make it 400. The bonus is off so that the grant matches the amounts offered.
void LevelRewardModel::MultiplyRewards() {
    // Taken before the first credit, so that each share is of the run's own rewards.
    for (const auto& [currency, amount] : MultipliedRewards())
        AddRewards(currency, amount, false);
    // Sent after the last credit, so listeners find the tallies complete.
    _events.OnRewardsMultiplied().OnNext();
}

void LevelRewardModel::RewardCompletedRun() {
    if (_level.GameMode() == GameMode::GuildMission)
        AddRewards(CurrencyType::GuildEventPoints, CeilToLong(_guildPointsStat.Value()));
    else if (_level.GameMode() == GameMode::Adventure)
        ClaimAdventureRewards();
    else if (_level.GameMode() == GameMode::Arena)
        ClaimArenaRewards();

    RewardChanceKeys();
    AddRandomScrolls(static_cast<std::int64_t>(StatOf(StatType::RandomExtraScrolls)), false);
    AddShareOfTotal(CurrencyType::HeroOrb, static_cast<float>(StatOf(StatType::ExtraOrbs)));
    AddShareOfTotal(CurrencyType::Dust, static_cast<float>(StatOf(StatType::ExtraDustPerRun)));
    if (_tutorial.IntroTutorialCompleted())
        _battlePass->GiveFullBpRewards();
}

// Each roll takes one number from the seeded sequence, whether or not it pays. Adding or
// reordering rolls would change which keys a given run gets.
void LevelRewardModel::RewardChanceKeys() {
    Random random(RunSeed(_preferences.UserId(), _progress.RunsStarted().Value()));
    const auto roll = [&](CurrencyType key, double chance) {
        if (random.NextDouble() < chance)
            AddRewards(key, 1);
    };
    roll(CurrencyType::ChestKeySilver, StatOf(StatType::SilverKeyOnChapterCompleteChance));
    roll(CurrencyType::ChestKeyGolden, StatOf(StatType::GoldKeyOnChapterCompleteChance));
    // These are further draws, not better odds, so one hard run can pay two keys of the same kind.
    if (_level.GameMode() == GameMode::Hard) {
        roll(CurrencyType::ChestKeySilver, _chapters.SilverHardKeyChance);
        roll(CurrencyType::ChestKeyGolden, _chapters.GoldHardKeyChance);
    }
}

// Rounds up, so any positive fraction pays at least 1. A currency the run never received counts as
// 0.
std::int64_t LevelRewardModel::ShareOfTotal(CurrencyType currency, float share) const {
    return CeilToLong(share * static_cast<float>(_total.GetValueOrDefault(currency)));
}

void LevelRewardModel::AddShareOfTotal(CurrencyType currency, float share) {
    AddRewards(currency, ShareOfTotal(currency, share), false);
}

ItemList LevelRewardModel::ScaledOneTimeRewards() const {
    return _scalableRewards.ReplaceDTOs(_level.ChapterData().OneTimeRewards, ScalableMethod::GameRewards, true);
}

void LevelRewardModel::ClaimAdventureRewards() {
    const int multiplier = _adventure->IsAnyAdventurePassActive() ? AdventurePassMultiplier : 1;
    for (const ItemDto& reward : ScaledOneTimeRewards()) {
        const Item& item = _catalog.GetItem(reward.Id).Item;
        if (item.ItemType == ItemType::Currencies) {
            AddRewards(item.CurrencyType, reward.Amount * multiplier);
        } else if (item.Is(CustomItemType::RandomScroll)) {
            // Dealt in turn, so the first kinds get what does not divide.
            const std::int64_t kinds = std::ssize(ScrollCurrencies);
            // If there were three kinds, 7 scrolls would split into 9 / 3, 8 / 3 and 7 / 3, which
            // is 3, 2 and 2. Nothing is lost to the division.
            for (std::int64_t kind = 0; kind < kinds; ++kind)
                AddRewards(ScrollCurrencies[kind], (reward.Amount * multiplier + kinds - 1 - kind) / kinds);
        } else if (item.ItemType == ItemType::HeroShards) {
            // Shards are granted once per multiplier step instead of in one larger amount, and the
            // loot list records what each grant really gave.
            for (int grant = 0; grant < multiplier; ++grant) {
                for (const ItemDto& granted : AddRewards(reward))
                    _adventure->AddCollectedLoot(granted);
            }
        } else {
            // An adventure's list may hold just currencies, random scrolls and hero shards.
            // Rewards earlier in the list are already credited when this throws.
            throw std::logic_error("Unexpected item type " + item.Name());
        }
    }
}

// Other item types are passed over silently here, where an adventure would throw. Weapon cards
// also need a positive amount, for the grant as well as the record.
void LevelRewardModel::ClaimArenaRewards() {
    for (const ItemDto& reward : ScaledOneTimeRewards()) {
        const ItemType type = _catalog.GetItem(reward.Id).Item.ItemType;
        const bool isCards = type == ItemType::WeaponCards && reward.Amount > 0;
        if (isCards || type == ItemType::Currencies)
            AddRewards(reward);
        if (isCards)
            RecordArenaTokens(reward.Amount);
    }
}

void LevelRewardModel::RecordArenaTokens(std::int64_t amount) {
    IArenaPersistence& arena = *_arena;
    // If the current arena is no longer the one this run was started for, the cards stay granted
    // but are not counted towards it.
    if (_state.Arena().ArenaId != arena.ArenaId().Value())
        return;
    // The collected count is a running sum, while the last received is replaced: 40 collected and
    // 15 new give 55 and 15.
    arena.CollectedCurrentWeaponTokens().Set(arena.CollectedCurrentWeaponTokens().Value() + amount);
    arena.SetLastReceivedWeaponTokens(amount);
}

} // namespace brackwold
