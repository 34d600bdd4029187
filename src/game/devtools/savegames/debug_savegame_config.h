#pragma once

#include "base/json/raw_json.h"
#include "base/records/record.h"

#include <string>
#include <vector>

namespace brackwold {

/// One whole savegame document under the name of its button. The asset holds it as JSON, not as an escaped text,
/// so that it can be read and edited.
struct DebugSavegameData {
    std::string Name;
    RawJson Savegame;

    RECORD(DebugSavegameData, Required(Name), Required(Savegame));

    std::string SavegameText() const { return Savegame.Text(); }
};

/// A stored copy of a player's savegame, and the account whose production cloud save can be loaded in its place.
struct DebugPlayerSavegameData {
    std::string BackendUserId;
    brackwold::DebugSavegameData DebugSavegameData;

    RECORD(DebugPlayerSavegameData, Required(BackendUserId), Required(DebugSavegameData));

    const std::string& Name() const { return DebugSavegameData.Name; }
};

/// The savegames that the debug savegame panel offers: test savegames of the game's own (`Savegames` for set-ups,
/// `ProgressSavegames` for points along the campaign) and copies of players' savegames.
struct DebugSavegameConfig {
    std::vector<DebugSavegameData> Savegames;
    std::vector<DebugSavegameData> ProgressSavegames;
    std::vector<DebugPlayerSavegameData> PlayerProgressSavegames;

    RECORD(DebugSavegameConfig, Savegames, ProgressSavegames, PlayerProgressSavegames);
};

using IDebugSavegameConfig = DebugSavegameConfig;

} // namespace brackwold
