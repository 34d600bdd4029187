#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"
#include "game/run/level/playground_preset_config.h"
#include "playtest/core/scenes.h"
#include "playtest/core/script.h"

namespace brackwold {

namespace {

// The game itself applies the preset, as it does for the developer options' playground.
void EnterPreset(Harness& game, CommandLine&) {
    game.Resolve<ILevelStateModel>().SetTestPlayground(game.Resolve<const PlaygroundConfig>().Preset());
    EnterScene(game, SceneIndex::Gameplay);
    game.WaitUntil([&] { return game.Resolve<ILevelModel>().WaveInProgress(); }, "the wave to start");
}

const Registered<ScriptStep> Playground({"playground", "", "enters the first playground preset", EnterPreset});

} // namespace

} // namespace brackwold
