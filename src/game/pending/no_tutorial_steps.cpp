/*
 * Lets callers complete any tutorial step without effect. The model is its own step, so no step
 * objects are created or looked up.
 */
#include "base/inject/container.h"
#include "game/meta/tutorial/i_tutorial_model.h"
#include "game/pending/pending_installer.h"

namespace brackwold {

namespace {

class NoTutorialSteps final : public ITutorialModel, public ITutorialStep {
public:
    // Every id yields this same object, so Complete on any step ends in the empty body below.
    ITutorialStep& operator[](TutorialStepId) override { return *this; }
    void Complete() override {}
};

const Pending tutorialSteps(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoTutorialSteps, ITutorialModel>();
});

} // namespace

} // namespace brackwold
