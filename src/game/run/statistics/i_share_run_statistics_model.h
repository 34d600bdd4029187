#pragma once

#include "base/tasks/task.h"
#include "game/run/statistics/game_statistics_dto.h"

namespace brackwold {

/// Posts a run to the chat of the player's guild, in the form that EncodeSharedRun gives.
class IShareRunStatisticsModel {
public:
    virtual ~IShareRunStatisticsModel() = default;

    virtual bool IsInGuild() const = 0;
    /// Whether it was sent.
    virtual Task<bool> ShareRun(GameStatisticsDTO snapshot) = 0;
};

} // namespace brackwold
