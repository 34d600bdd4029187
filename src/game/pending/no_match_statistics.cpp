/*
 * Binds a statistics model for the gameplay scope that keeps and sends nothing, so tracking the
 * same match twice changes nothing.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/hud/statistics/i_social_match_statistics_model.h"

namespace brackwold {
namespace {

class NoMatchStatistics final : public ISocialMatchStatisticsModel {
public:
    void Track(GameMode, int, bool) override {}
};

const Pending matchStatistics(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoMatchStatistics, ISocialMatchStatisticsModel>();
});

} // namespace

} // namespace brackwold
