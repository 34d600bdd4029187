/*
 * Registers the league event's services in two steps: one for what outlasts a run, one for the
 * medal notices within a run. The configuration is bound together with the tuning it is built
 * from.
 */
#include "game/modes/dungeon/time_limited_event_installer.h"

#include "engine/assets/config.h"
#include "engine/scene/scene_bindings.h"
#include "game/modes/dungeon/time_limited_event_config.h"
#include "game/modes/dungeon/time_limited_event_model.h"
#include "game/modes/dungeon/time_limited_event_persistence.h"
#include "game/modes/dungeon/time_limited_event_rewards_model.h"
#include "game/modes/dungeon/time_limited_event_tier_reached.h"
#include "game/persistence/bind_savegame.h"

namespace brackwold {

void InstallTimeLimitedEvent(Container& container) {
    BindConfig<TimeLimitedEventTuning>(container, "modes/dungeon");
    container.BindInterfacesAsSingleTo<TimeLimitedEventConfig>();
    BindSavegame<TimeLimitedEventSavegame>(container);
    // One persistence object serves both interfaces, so a change made through the cheat interface
    // is seen by the game's own code.
    container.BindInterfacesAsSingleTo<TimeLimitedEventPersistence, ITimeLimitedEventPersistence,
                                       ICheatTimeLimitedEventPersistence>();
    container.BindInterfacesAsSingleTo<TimeLimitedEventRewardsModel, ITimeLimitedEventRewardsModel>();
    // The three interfaces share one model, and with it one countdown and one state.
    container
        .BindInterfacesAsSingleTo<TimeLimitedEventModel, ITimeLimitedEventModel, IGamemodeEventState, IEventState>();
}

void InstallTimeLimitedEventRun(Container& container) {
    container.BindInterfacesAsSingleTo<TimeLimitedEventTierReachedModel, ITimeLimitedEventTierReachedModel>();
    // The pool supplies the notice views from the named prefab path.
    BindViewPool<TimeLimitedEventTierNoticeView>(container, "modes/dungeon/tier_notice");
    container.BindInterfacesAsSingleTo<TimeLimitedEventTierReachedPresenter>();
}

} // namespace brackwold
