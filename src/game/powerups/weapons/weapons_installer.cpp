#include "game/powerups/weapons/weapons_installer.h"

#include "game/powerups/weapons/arcane_staff/arcane_staff_presenter.h"
#include "game/powerups/weapons/arcane_wand/arcane_wand_presenter.h"
#include "game/powerups/weapons/divine_aura/divine_aura_installer.h"
#include "game/powerups/weapons/fire_orb/fire_orb_presenter.h"
#include "game/powerups/weapons/ice_wand/ice_wand_presenter.h"
#include "game/powerups/weapons/poison_darts/poison_darts_presenter.h"

namespace brackwold {

void InstallWeapons(Container& container) {
    InstallArcaneStaff(container);
    InstallArcaneWand(container);
    InstallDivineAura(container);
    InstallFireOrb(container);
    InstallIceWand(container);
    InstallPoisonDarts(container);
}

} // namespace brackwold
