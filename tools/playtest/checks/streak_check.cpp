/*
 * Compares the login streak and battle pass configs with what their panels can show and promise.
 * CheckStreaks, registered under the name streaks, resolves the configs from the game and hands
 * them to the helpers, which share no state. A broken rule is logged as an error and the checking
 * goes on, so one run can report several mistakes; the check command counts those errors to reach
 * its verdict.
 */
#include "base/log/log.h"
#include "game/economy/item_catalog.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/battle_pass_theme_config.h"
#include "game/shop/catalogue/iap_type.h"
#include "game/shop/login_streak/login_streak_config.h"
#include "playtest/checks/sold_once.h"
#include "playtest/core/check.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

namespace {

/// The early streak's panel has room for a week.
constexpr std::size_t MaxEarlyRewards = 7;

void CheckLoginStreak(Harness& game) {
    const LoginStreakConfig& config = game.Resolve<const LoginStreakConfig>();
    const ItemCatalog& catalog = game.Resolve<const ItemCatalog>();
    if (config.EarlyLoginStreakRewards.size() > MaxEarlyRewards)
        LogError("The early login streak has {} rewards, more than the {} its panel shows",
                 config.EarlyLoginStreakRewards.size(), MaxEarlyRewards);
    if (config.GemPricesToBuyStreak.empty())
        LogError("The login streak sells days without a price");
    // Counts entries, not distinct heroes: the same hero given on two days counts as 2 and is
    // reported.
    const auto heroes = std::ranges::count_if(config.EarlyLoginStreakRewards, [&](const ItemDto& item) {
        return catalog.GetItem(item.Id).Item.ItemType == ItemType::Heroes;
    });
    if (heroes > 1)
        LogError("The early login streak gives {} heroes; its panel names one", heroes);
    if (!catalog.GetItem(config.FreeRestorePayment.Id).Item.Is(CurrencyType::LoginStreakRestore))
        LogError("A free restore of the login streak must take the LoginStreakRestore currency");
}

/// The premium pass's panel promises these in fixed lines: +5% coins, +20 energy limit and one starting upgrade.
void CheckBattlePassBonuses(const BattlePassConfig& config) {
    const auto gives = [&config](StatType stat, double value) {
        return std::ranges::any_of(config.BpBonusStatEffects, [&](const StatEffectData& effect) {
            // The value is compared with a tolerance because 0.05 has no exact binary form;
            // 0.0500000007, which is what a float makes of it, still passes.
            return effect.StatType == stat && effect.OperationType == StatModType::Flat &&
                   std::abs(effect.Value - value) < 1e-6;
        });
    };
    // A size of 2 with both bonuses found leaves no room for a third effect or a duplicate, as one
    // entry cannot match two stats.
    if (config.BpBonusStatEffects.size() != 2 || !gives(StatType::CoinsBonus, 0.05) ||
        !gives(StatType::StartingUpgrades, 1))
        LogError("The premium pass's stat bonuses must be +5% coins and one starting upgrade, as its panel says");
    if (config.BpBonusToMaxEnergy != 20)
        LogError("The premium pass raises the energy limit by {}, but its panel says 20", config.BpBonusToMaxEnergy);
}

void CheckBattlePassSeason(const BattlePassSeasonConfig& season, std::string_view name,
                           const BattlePassThemesConfig& themes) {
    if (!themes.Find(season.ThemeConfigReference))
        LogError("The battle pass's {} wears the theme {:?}, which battle_pass_themes.json lacks", name,
                 season.ThemeConfigReference);
    const std::size_t round = season.TierRound.size();
    // An empty round is caught first, since a remainder by 0 is undefined. Were AuthoredTiers 30,
    // a round of 10 would fit three times, while one of 7 would leave 2 tiers over.
    if (round == 0 || BattlePassSeasonConfig::AuthoredTiers % round != 0)
        LogError("The battle pass's {} repeats {} tiers, which do not fill {} tiers evenly", name, round,
                 BattlePassSeasonConfig::AuthoredTiers);
    if (season.BattlePointsRequiredLastTier < 1)
        LogError("The battle pass's {} asks nothing for its recurring tiers", name);
}

void CheckStreaks(Harness& game) {
    CheckLoginStreak(game);
    const BattlePassConfig& pass = game.Resolve<const BattlePassConfig>();
    CheckBattlePassBonuses(pass);
    CheckSoldInOneEntry(game, IapType::BattlePass, CustomItemType::BattlePass, "premium battle pass");
    const auto& themes = game.Resolve<const BattlePassThemesConfig>();
    CheckBattlePassSeason(pass.DefaultSeasonConfig, "default season", themes);
    for (const auto& [month, season] : pass.BattlePassSeasons) {
        // A month such as 13 is logged, yet its season is still checked below, so its other
        // mistakes show in the same run.
        if (month < 1 || month > 12)
            LogError("The battle pass has a season for month {}, which no year has", month);
        // The formatted name is a temporary that lives until the call returns, which is long
        // enough for the string_view parameter.
        CheckBattlePassSeason(season, fmt::format("season of month {}", month), themes);
    }
}

const Registered<ContentCheck> Check({"streaks", CheckStreaks});

} // namespace

} // namespace brackwold
