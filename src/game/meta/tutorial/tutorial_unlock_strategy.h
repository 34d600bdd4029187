#pragma once

#include "game/meta/tutorial/i_tutorial_model.h"

namespace brackwold {

class Container;

/// One condition of a tutorial step. `Enabled` is called once, when the savegame scope has been built.
struct TutorialStepUnlockStrategy {
    using Condition = Observable<bool> (*)(Container& savegameScope);

    TutorialStepId StepId;
    Condition Enabled;
};

/// Adds a condition to a step, which is active while all of its conditions hold. Call it in the savegame scope, from
/// the feature that shows the step's hints. An active step may mask the whole main screen, so its conditions must
/// include that the player can afford it.
void BindTutorialStep(Container& container, TutorialStepId id, TutorialStepUnlockStrategy::Condition condition);

/// Whether the chapter is unlocked, asked anew whenever a scene has been uncovered.
Observable<bool> MinChapterUnlockStrategy(Container& savegameScope, int chapter);
/// Whether heroes are open to the player, and one of those that are locked now can be paid for.
Observable<bool> UnlockHeroStrategy(Container& savegameScope);

} // namespace brackwold
