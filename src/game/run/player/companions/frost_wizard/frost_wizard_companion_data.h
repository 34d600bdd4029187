#pragma once

#include "game/run/player/companions/companion_data.h"

namespace brackwold {

/// The frost wizard of the evolved Ice Gauntlet.
struct FrostWizardCompanionData : CompanionData {
    /// The time scale of its cast.
    float HitAnimationSpeedup = 1;
    DERIVED_RECORD(FrostWizardCompanionData, CompanionData, HitAnimationSpeedup);
};

} // namespace brackwold
