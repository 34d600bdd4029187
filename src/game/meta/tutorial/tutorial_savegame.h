#pragma once

#include "base/records/record.h"
#include "game/meta/tutorial/i_tutorial_model.h"

namespace brackwold {

/// Only Completed is ever stored; whether a step is active is worked out afresh.
struct TutorialStepSavegame {
    brackwold::TutorialStepId TutorialStepId{};
    brackwold::TutorialState TutorialState{};

    RECORD(TutorialStepSavegame, TutorialStepId, TutorialState);
};

struct TutorialSavegame {
    static constexpr const char* SectionKey = "Tutorial";

    std::vector<TutorialStepSavegame> TutorialSteps;
    bool HeroTutorialCompleted = false;

    RECORD(TutorialSavegame, TutorialSteps, HeroTutorialCompleted);
};

} // namespace brackwold
