/*
 * Registers what a level needs before it runs, in three separate steps: the configs with the event
 * hub and the level state, then the payment, then the starter. Each model is bound as a single
 * instance, so its users share one state.
 */
#include "engine/assets/config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/game_mode_config.h"
#include "game/run/level/level_installer.h"
#include "game/run/level/level_payment_model.h"
#include "game/run/level/level_starter_model.h"
#include "game/run/level/level_state_model.h"
#include "game/run/modifiers/modifiers_preset_config.h"

namespace brackwold {

void InstallLevelState(Container& container) {
    BindConfig<PlaygroundConfig>(container, "run/playground");
    BindConfig<GameModeConfig>(container, "run/game_modes");
    BindConfig<ModifiersPresetConfig>(container, "run/modifier_presets");
    // Named without a separate implementation type, unlike the models bound below.
    container.BindInterfacesAsSingleTo<IGameEventsModel>();
    container.BindInterfacesAsSingleTo<LevelStateModel, ILevelStateModel>();
}

void InstallLevelPayment(Container& container) {
    container.BindInterfacesAsSingleTo<LevelPaymentModel, ILevelPaymentModel>();
}

void InstallLevelStarter(Container& container) {
    container.BindInterfacesAsSingleTo<LevelStarterModel, ILevelStarterModel>();
}

} // namespace brackwold
