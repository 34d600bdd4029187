#pragma once

#include "backend/protocol/guild_documents.h"
#include "base/reactive/observable.h"
#include "game/online/guilds/guild_mission_settings.h"

#include <utility>

namespace brackwold {

/// The result of a finished mission, as the welcome panel shows it.
struct GuildMissionResult {
    CollectGuildMissionRewardsResponse Response;
    GuildMissionLeagueTierSettings TierSettings;
};

/// What opening the guild missions leads to: the rewards of the last mission first, then a pending promotion of the
/// guild, then the welcome of a new mission, and last the missions panel itself.
class IGuildMissionsPanelModel {
public:
    virtual ~IGuildMissionsPanelModel() = default;

    virtual Observable<Unit> OnOpenEventPanel() const = 0;
    virtual Observable<GuildMissionResult> OnShowRewards() const = 0;
    virtual Observable<GuildInfo> OnShowWelcome() const = 0;
    /// Starts the next step; each step ends by showing something or by asking again.
    virtual void TryOpen() = 0;
};

} // namespace brackwold
