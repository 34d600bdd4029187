/*
 * Turns the outcome of a level into battle points, limited by what is left in the pot. Both public
 * methods only work out an amount, and ProcessBattlePointsRewards applies the shared conditions
 * and makes the transaction.
 */
#include "game/shop/battle_pass/battle_pass_level_reward_model.h"

#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/run/level/i_level_state_model.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/i_battle_pass_model.h"

namespace brackwold {

void BattlePassLevelRewardModel::GiveFullBpRewards() {
    ProcessBattlePointsRewards(_config.BpOnCompleteChapter);
}

void BattlePassLevelRewardModel::GiveFailRewards(int completedWaves) {
    ProcessBattlePointsRewards(completedWaves * _config.BpPerWaveFailedChapter);
}

void BattlePassLevelRewardModel::ProcessBattlePointsRewards(int points) {
    if (!_pass.Unlocked().Value() || _level.GameMode() == GameMode::GuildMission ||
        _level.GameMode() == GameMode::Arena)
        return;
    // With 5 points per wave, 7 completed waves ask for 35; a pot of 20 then yields 20, and an
    // empty pot makes no transaction at all.
    const auto gain = std::min<std::int64_t>(points, _currencies.GetCurrency(CurrencyType::BattlePointsPot).Value());
    if (gain > 0) {
        _transactions.Process(
            TransactionData::BattlePointsLevelReward(_catalog.Currency(CurrencyType::BattlePointsPot, gain),
                                                     _catalog.Currency(CurrencyType::BattlePoints, gain)));
    }
}

} // namespace brackwold
