#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/player/ultimates/i_reaper_ultimate_data_provider.h"

namespace brackwold {

namespace {

class NoReaperUltimate final : public IReaperUltimateDataProvider {
public:
    bool IsUltimateActive() const override { return false; }
    float GetAttractionForce(const IEnemyModel&) const override { return 0; }
};

const Pending standIn(PendingScope::Gameplay, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoReaperUltimate, IReaperUltimateDataProvider>();
});

} // namespace

} // namespace brackwold
