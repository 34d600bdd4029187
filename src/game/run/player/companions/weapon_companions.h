#pragma once

#include "base/inject/inject.h"
#include "game/run/player/companions/i_weapon_companions.h"

namespace brackwold {

class Container;

/// Makes each companion with its model in the run's scope, which owns them both.
class WeaponCompanions final : public IWeaponCompanions {
public:
    ICompanion& FrostWizard(IWeaponModel& gauntlet, const FrostWizardCompanionData& data) override;
    ICompanion& WarlockImp(IWeaponModel& staff, const WarlockCompanionData& data) override;
    ISpiritAnimal& SpiritAnimal(const IWeaponModel& staff, const ShamanCompanionData& data,
                                const ISpiritCircle& circle) override;

private:
    Container& _scope = Inject();
};

} // namespace brackwold
