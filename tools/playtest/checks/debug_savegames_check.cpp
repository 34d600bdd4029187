#include "playtest/core/check.h"
#include "playtest/core/registry.h"

// The debug savegames exist in debug builds alone.
#if BRACKWOLD_DEBUG
#include "base/log/log.h"
#include "game/devtools/savegames/debug_savegame_config.h"
#include "game/persistence/i_savegame_service.h"
#include "game/persistence/load_savegame_event.h"

namespace brackwold {
namespace {

// A test savegame that does not load would only say so when a developer presses its button.
void CheckDebugSavegames(Harness& game) {
    const auto& config = game.Resolve<const DebugSavegameConfig>();
    const auto& savegames = game.Resolve<ISavegameService>();
    const auto check = [&](const DebugSavegameData& savegame) {
        const LoadSavegameEvent loaded = savegames.Load(savegame.SavegameText());
        if (!loaded.IsSuccess())
            LogError("The debug savegame \"{}\" does not load: {} {}", savegame.Name, EnumName(loaded.ErrorType),
                     loaded.ErrorMessage);
    };
    for (const DebugSavegameData& savegame : config.Savegames)
        check(savegame);
    for (const DebugSavegameData& savegame : config.ProgressSavegames)
        check(savegame);
    for (const DebugPlayerSavegameData& player : config.PlayerProgressSavegames)
        check(player.DebugSavegameData);
}

const Registered<ContentCheck> Check({"debug-savegames", CheckDebugSavegames});

} // namespace
} // namespace brackwold
#endif
