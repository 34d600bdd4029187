/*
 * Lets a run ask for its progress to be persisted while nothing is stored. It is registered for
 * the gameplay scope.
 */
#include "base/inject/container.h"
#include "game/pending/pending_installer.h"
#include "game/run/level/i_run_resume_model.h"

namespace brackwold {
namespace {

class NoRunResume final : public IRunResumeModel, public IEventRunModel {
public:
    void PersistProgress() override {}
    Observable<bool> CheckPointReached() const override { return {}; }
};

const Pending runResume(PendingScope::Gameplay, [](Container& container) {
    // Both interfaces are listed, so one single instance answers for either of them.
    container.BindInterfacesAsSingleTo<NoRunResume, IRunResumeModel, IEventRunModel>();
});

} // namespace

} // namespace brackwold
