#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"

namespace brackwold {

NAMED_ENUM(TutorialStepId, UpgradeTalent, UnlockHero, ClaimChest, EquipEquipment, UpgradeTalentAndReRoll, EnterPortal,
           PromoteHero);

NAMED_ENUM(TutorialState, Inactive, Active, Completed);

/// One lesson of the main screen. It draws nothing: its feature shows the hints while it is active.
class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    virtual TutorialStepId StepId() const = 0;
    virtual const ReactiveProperty<TutorialState>& State() const = 0;
    virtual const ReactiveProperty<bool>& Active() const = 0;
    /// For good. Allowed in any state, any number of times.
    virtual void Complete() = 0;
};

/// Every step exists, but only one whose feature has called BindTutorialStep ever becomes active.
class ITutorialModel {
public:
    virtual ~ITutorialModel() = default;

    virtual ITutorialStep& operator[](TutorialStepId id) = 0;
    virtual const ReactiveProperty<bool>& AnyTutorialActive() const = 0;
};

} // namespace brackwold
