/*
 * Binds the battle pass in two steps: the configs, the savegame with its persistence and the
 * season's models first, and the model that pays points for a level separately. The bound classes
 * find each other through injection, so nothing is passed between them here.
 */
#include "game/shop/battle_pass/battle_pass_installer.h"

#include "engine/assets/config.h"
#include "game/persistence/bind_savegame.h"
#include "game/shop/battle_pass/battle_pass_config.h"
#include "game/shop/battle_pass/battle_pass_items_processor.h"
#include "game/shop/battle_pass/battle_pass_level_reward_model.h"
#include "game/shop/battle_pass/battle_pass_model.h"
#include "game/shop/battle_pass/battle_pass_persistence.h"
#include "game/shop/battle_pass/battle_pass_popup_model.h"
#include "game/shop/battle_pass/battle_pass_rewards_model.h"
#include "game/shop/battle_pass/battle_pass_theme_config.h"
#include "game/shop/battle_pass/battle_pass_tier_model.h"
#include "game/shop/battle_pass/battle_pass_tier_model_pool.h"

namespace brackwold {

void InstallBattlePass(Container& container) {
    BindConfig<BattlePassConfig>(container, "shop/battle_pass");
    BindConfig<BattlePassThemesConfig>(container, "shop/battle_pass_themes");
    // BattlePassPersistence injects this savegame and wraps its fields, so the two belong in the
    // same container setup.
    BindSavegame<BattlePassSavegame>(container);
    container.BindInterfacesAsSingleTo<BattlePassPersistence, IBattlePassPersistence>();
    container.BindFactory<IBattlePassTierModelFactory, BattlePassTierModel>();
    container.BindFactory<IBattlePassLastTierModelFactory, BattlePassLastTierModel>();
    container.BindInterfacesAsSingleTo<BattlePassModel, IBattlePassModel>();
    container.BindInterfacesAsSingleTo<BattlePassRewardsModel, IBattlePassRewardsModel>();
    container.BindInterfacesAsSingleTo<BattlePassTierModelPool, IBattlePassTierModelPool>();
    container.BindInterfacesAsSingleTo<BattlePassPopupModel, IBattlePassPopupModel>();
    // Bound as an IProcessor, through which the payouts of the pass's own items reach it.
    container.BindInterfacesAsSingleTo<BattlePassItemsProcessor, IProcessor>();
}

// The level reward model injects the state of the current level as well as the pass, so it needs a
// container where both can be resolved.
void InstallBattlePassLevelRewards(Container& container) {
    container.BindInterfacesAsSingleTo<BattlePassLevelRewardModel, IBattlePassLevelRewardModel>();
}

} // namespace brackwold
