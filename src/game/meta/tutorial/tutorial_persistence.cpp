/*
 * Tops up the savegame's step list at construction to at least one record per step id, so that
 * later lookups can hand out references into it.
 */
#include "game/meta/tutorial/tutorial_persistence.h"

#include "game/meta/progress/progress_savegame.h"

namespace brackwold {

TutorialPersistence::TutorialPersistence() {
    auto& steps = _savegame.TutorialSteps;
    for (const TutorialStepId id : EnumValues<TutorialStepId>()) {
        if (std::ranges::find(steps, id, &TutorialStepSavegame::TutorialStepId) == steps.end())
            steps.push_back({id, TutorialState::Inactive});
    }
}

bool TutorialPersistence::IntroTutorialCompleted() const {
    return _progress.Normal.CurrentChapter > 0;
}

TutorialState& TutorialPersistence::StoredState(TutorialStepId id) {
    // Dereferenced unchecked, because the constructor has added every missing id. Growing the list
    // later could leave these references dangling.
    return std::ranges::find(_savegame.TutorialSteps, id, &TutorialStepSavegame::TutorialStepId)->TutorialState;
}

} // namespace brackwold
