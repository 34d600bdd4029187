#pragma once

#include "base/reactive/observable.h"

namespace brackwold {

class ISpiritCircle;
class IWeaponModel;
struct FrostWizardCompanionData;
struct ShamanCompanionData;
struct WarlockCompanionData;

/// A companion as the weapon that calls it out sees it. It starts hidden.
class ICompanion {
public:
    virtual ~ICompanion() = default;

    /// Does nothing while it is out.
    virtual void Activate() = 0;
    /// Hides it at once, and ends its attack.
    virtual void Deactivate() = 0;
};

/// A spirit animal of the spirit staffs: it dies and returns, and is boosted inside the staff's circle.
class ISpiritAnimal {
public:
    virtual ~ISpiritAnimal() = default;

    /// Also revives it.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual bool IsAlive() const = 0;
    /// Squared.
    virtual float DistanceToPlayer() const = 0;
    virtual void TeleportToPlayer() = 0;
    virtual Observable<bool> IsBoosted() const = 0;
};

/// Makes the companions that weapons call out, with the weapon's own numbers. Each lasts as long as the run.
class IWeaponCompanions {
public:
    virtual ~IWeaponCompanions() = default;

    virtual ICompanion& FrostWizard(IWeaponModel& gauntlet, const FrostWizardCompanionData& data) = 0;
    virtual ICompanion& WarlockImp(IWeaponModel& staff, const WarlockCompanionData& data) = 0;
    virtual ISpiritAnimal& SpiritAnimal(const IWeaponModel& staff, const ShamanCompanionData& data,
                                        const ISpiritCircle& circle) = 0;
};

} // namespace brackwold
