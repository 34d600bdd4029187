#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "game/meta/tutorial/i_tutorial_persistence.h"
#include "game/meta/tutorial/tutorial_savegame.h"

namespace brackwold {

struct ProgressSavegame;

/// The stored side of both tutorials. A step that the savegame lacks is added to it as inactive.
class TutorialPersistence final : public ITutorialPersistence {
public:
    TutorialPersistence();

    bool IntroTutorialCompleted() const override;
    const ReactiveProperty<bool>& HeroTutorialCompleted() const override { return _heroTutorialCompleted; }
    void SetHeroTutorialCompleted() override { _heroTutorialCompleted.Set(true); }

    /// It keeps its address for as long as the scope lasts.
    TutorialState& StoredState(TutorialStepId id);

private:
    TutorialSavegame& _savegame = Inject();
    ProgressSavegame& _progress = Inject();
    ReactivePropertyWrapper<bool> _heroTutorialCompleted{_savegame.HeroTutorialCompleted};
};

} // namespace brackwold
