/*
 * Binds a performance service in the root scope that reports performance mode as off, whatever the
 * device or the player's settings.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/services/performance/i_performance_service.h"

namespace brackwold {

namespace {

class NoPerformanceMode final : public IPerformanceService {
public:
    bool PerformanceModeEnabled() const override { return false; }
};

const Pending standIn(PendingScope::Root, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoPerformanceMode, IPerformanceService>();
});

} // namespace

} // namespace brackwold
