#pragma once

#include "game/economy/currency_type.h"
#include "game/powerups/stat_effect_data.h"

#include <vector>

namespace brackwold {

/// The tuning of the battle pass.
struct BattlePassConfig {
    /// What the hero gains while the premium pass is owned.
    std::vector<StatEffectData> BpBonusStatEffects;
    int BpBonusToMaxEnergy = 0;
    /// Raises the maximum of each of these currencies while the premium pass is owned.
    int BpBonusToCurrencyRefillAmount = 0;
    std::vector<CurrencyType> CurrenciesWithRefillAmountBonus;
    RECORD(BattlePassConfig, BpBonusStatEffects, BpBonusToMaxEnergy, BpBonusToCurrencyRefillAmount,
           CurrenciesWithRefillAmountBonus);
};

using IBattlePassConfig = BattlePassConfig;

} // namespace brackwold
