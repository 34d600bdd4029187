/*
 * Binds the shared aura presenter twice, for the plain and the evolved divine aura; the two differ
 * here just in weapon id and template.
 */
#include "game/powerups/weapons/divine_aura/divine_aura_installer.h"

#include "game/powerups/weapons/shared/aura_presenter.h"

namespace brackwold {

void InstallDivineAura(Container& container) {
    BindWeapon<AuraPresenter>(container, WeaponId::DivineAura, "powerups/weapons/divine_aura/divine_aura");
    BindWeapon<AuraPresenter>(container, WeaponId::EvolutionDivineAura,
                              "powerups/weapons/divine_aura/divine_aura_evolution");
}

} // namespace brackwold
