#include "base/inject/container.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/pending/pending_installer.h"

namespace brackwold {
namespace {

/// With no steps to take, every player is past them.
class NoTutorialSteps final : public ITutorialPersistence {
public:
    bool IntroTutorialCompleted() const override { return true; }
    const ReactiveProperty<bool>& HeroTutorialCompleted() const override { return AlwaysFalseProperty(); }
    void SetHeroTutorialCompleted() override {}
};

const Pending tutorial(PendingScope::Savegame, [](Container& container) {
    container.BindInterfacesAsSingleTo<NoTutorialSteps, ITutorialPersistence>();
});

} // namespace

} // namespace brackwold
