/*
 * Builds each companion in two steps through the injected scope: the model first, because the
 * presenter is constructed from it. No reference is kept here, so the caller holds the only one
 * that these methods hand out.
 */
#include "game/run/player/companions/weapon_companions.h"

#include "base/inject/container.h"
#include "game/run/player/companions/frost_wizard/frost_wizard_companion_presenter.h"
#include "game/run/player/companions/shaman/shaman_companion_model.h"
#include "game/run/player/companions/shaman/shaman_companion_presenter.h"
#include "game/run/player/companions/warlock/warlock_imp_companion_presenter.h"

namespace brackwold {

// The data goes to the presenter here, while the other two methods pass theirs to the model.
ICompanion& WeaponCompanions::FrostWizard(IWeaponModel& gauntlet, const FrostWizardCompanionData& data) {
    const auto& model = _scope.Create<FrostWizardCompanionModel>(gauntlet);
    return _scope.Create<FrostWizardCompanionPresenter>(model, data);
}

ICompanion& WeaponCompanions::WarlockImp(IWeaponModel& staff, const WarlockCompanionData& data) {
    const auto& model = _scope.Create<WarlockCompanionModel>(staff, data);
    return _scope.Create<WarlockImpCompanionPresenter>(model);
}

ISpiritAnimal& WeaponCompanions::SpiritAnimal(const IWeaponModel& staff, const ShamanCompanionData& data,
                                              const ISpiritCircle& circle) {
    // Bound as non-const, unlike the two models above, and handed to the presenter that way.
    auto& model = _scope.Create<ShamanCompanionModel>(staff, data);
    return _scope.Create<ShamanCompanionPresenter>(model, circle);
}

} // namespace brackwold
