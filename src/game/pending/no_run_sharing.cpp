/*
 * Answers that the player is in no guild and turns down each request to share a run. The binding
 * belongs to the savegame scope.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/statistics/i_share_run_statistics_model.h"

namespace brackwold {

namespace {

/// The player is in no guild.
class NoRunSharing final : public IShareRunStatisticsModel, public TaskOwner {
public:
    bool IsInGuild() const override { return false; }
    // Finishes without awaiting anything: the statistics are dropped and the caller gets false,
    // not a pretended success.
    Task<bool> ShareRun(GameStatisticsDTO) override { co_return false; }
};

const Pending runSharing(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoRunSharing, IShareRunStatisticsModel>();
});

} // namespace

} // namespace brackwold
