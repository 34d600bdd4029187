#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(TutorialStepId, UpgradeTalent, UnlockHero, ClaimChest, EquipEquipment, UpgradeTalentAndReRoll, EnterPortal,
           PromoteHero);

/// One lesson of the main screen.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    /// Allowed in any state, any number of times.
    virtual void Complete() = 0;
};

class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;

    virtual ITutorialStep& operator[](TutorialStepId id) = 0;
};

} // namespace brackwold
