#pragma once

#include "base/inject/inject.h"
#include "game/shop/battle_pass/i_battle_pass_level_reward_model.h"

namespace brackwold {

class IBattlePassModel;
class ICurrenciesPersistence;
class ILevelStateModel;
class ITransactionProcessor;
class ItemCatalog;
struct BattlePassConfig;

/// Moves a run's points from the pot to the season's progress, for as long as the pot lasts.
class BattlePassLevelRewardModel final : public IBattlePassLevelRewardModel {
public:
    void GiveFullBpRewards() override;
    void GiveFailRewards(int completedWaves) override;

private:
    void ProcessBattlePointsRewards(int points);

    const BattlePassConfig& _config = Inject();
    const ItemCatalog& _catalog = Inject();
    IBattlePassModel& _pass = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ILevelStateModel& _level = Inject();
    ITransactionProcessor& _transactions = Inject();
};

} // namespace brackwold
