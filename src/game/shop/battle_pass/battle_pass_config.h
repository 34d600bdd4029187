#pragma once

#include "game/economy/currency_type.h"
#include "game/powerups/stat_effect_data.h"
#include "game/shop/battle_pass/battle_pass_season_config.h"

namespace brackwold {

/// The tuning of the battle pass.
struct BattlePassConfig {
    int BpOnCompleteChapter = 0;
    int BpPerWaveFailedChapter = 0;
    /// What the hero gains while the premium pass is owned.
    std::vector<StatEffectData> BpBonusStatEffects;
    int BpBonusToMaxEnergy = 0;
    /// Raises the maximum of each of these currencies while the premium pass is owned.
    int BpBonusToCurrencyRefillAmount = 0;
    std::vector<CurrencyType> CurrenciesWithRefillAmountBonus;
    /// By month, from 1.
    OrderedDictionary<int, BattlePassSeasonConfig> BattlePassSeasons;
    BattlePassSeasonConfig DefaultSeasonConfig;

    RECORD(BattlePassConfig, BpOnCompleteChapter, BpPerWaveFailedChapter, BpBonusStatEffects, BpBonusToMaxEnergy,
           BpBonusToCurrencyRefillAmount, CurrenciesWithRefillAmountBonus, BattlePassSeasons, DefaultSeasonConfig);

    const BattlePassSeasonConfig& GetCurrentSeason(int month) const {
        const BattlePassSeasonConfig* season = BattlePassSeasons.Find(month);
        return season ? *season : DefaultSeasonConfig;
    }
};

using IBattlePassConfig = BattlePassConfig;

} // namespace brackwold
