#pragma once

#include "base/time/version.h"
#include "game/run/statistics/game_statistics_dto.h"

namespace brackwold {

struct HeroConfig;
struct PowerUpsConfig;

/// The envelope of a run in a chat message.
struct ShareRunDTO {
    std::string AppVersion;
    int ShareRunVersion = 0;
    /// A GameStatisticsDTO as JSON.
    std::string Content;

    RECORD(ShareRunDTO, AppVersion, ShareRunVersion, Content);
};

std::string EncodeSharedRun(const GameStatisticsDTO& snapshot, const Version& sender);

/// Takes any text, as it comes from another player. Empty unless this release can show all of it: the message is well
/// formed, is from no later minor version, and names only what is known here.
std::optional<GameStatisticsDTO> DecodeSharedRun(std::string_view message, const Version& reader,
                                                 const PowerUpsConfig& powerUps, const HeroConfig& heroes);

} // namespace brackwold
