/*
 * Registers the adventure mode's config, savegame, models and processors in the container it is
 * given. Nothing is run here beyond the bindings themselves; the classes receive each other
 * through injection, by the interfaces listed beside them.
 */
#include "game/modes/adventure/adventure_installer.h"

#include "engine/assets/config.h"
#include "game/modes/adventure/adventure_balance_override_model.h"
#include "game/modes/adventure/adventure_ended_message_model.h"
#include "game/modes/adventure/adventure_hero_offers.h"
#include "game/modes/adventure/adventure_model.h"
#include "game/modes/adventure/adventure_persistence.h"
#include "game/modes/adventure/adventure_schedule.h"
#include "game/modes/adventure/pass/adventure_pass_models.h"
#include "game/modes/adventure/pass/adventure_pass_skip_level_rewards_model.h"
#include "game/modes/adventure/trader/adventure_trader_model.h"
#include "game/persistence/bind_savegame.h"

namespace brackwold {

void InstallAdventure(Container& container) {
    BindConfig<AdventureModeConfig>(container, "modes/adventure");
    // The class is named twice, first as the implementation and then among the types it is bound
    // to, next to its interface.
    container.BindInterfacesAsSingleTo<AdventureSchedule, AdventureSchedule, IAdventureSchedule>();
    BindSavegame<AdventureSavegame>(container);
    container.BindInterfacesAsSingleTo<AdventurePersistence, IAdventurePersistence>();
    // Declared in adventure_model.h, together with AdventureModel, which reads it to answer
    // IsUnlocked.
    container.BindInterfacesAsSingleTo<AdventureUnlockModel, IAdventureUnlockModel>();
    // One instance serves all three interfaces, so the mode and the event code see the same state
    // and countdown.
    container.BindInterfacesAsSingleTo<AdventureModel, IAdventureModel, IGamemodeEventState, IEventState>();
    container.BindInterfacesAsSingleTo<AdventureHeroOffers, IHeroOffers>();
    container.BindInterfacesAsSingleTo<AdventurePassPopupModel, IAdventurePassPopupModel>();
    container.BindInterfacesAsSingleTo<AdventureEndedMessageModel, IAdventureEndedMessageModel>();
    container.BindInterfacesAsSingleTo<AdventureBalanceOverrideModel>();
    container.BindInterfacesAsSingleTo<AdventurePassSkipLevelRewardsModel, IAdventurePassSkipLevelRewardsModel>();
    // This and the next three share IProcessor, so that interface alone does not single one out.
    container.BindInterfacesAsSingleTo<AdventurePassProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<AdventureSkipToStageProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<AdventureTraderItemsProcessor, IProcessor>();
    container.BindInterfacesAsSingleTo<AdventureLatePassItemsProcessor, IProcessor>();
}

} // namespace brackwold
