#include "game/powerups/weapons/weapons_installer.h"

#include "game/powerups/weapons/arcane_staff/arcane_staff_presenter.h"
#include "game/powerups/weapons/arcane_wand/arcane_wand_presenter.h"
#include "game/powerups/weapons/chain_lightning/chain_lightning_presenter.h"
#include "game/powerups/weapons/divine_aura/divine_aura_installer.h"
#include "game/powerups/weapons/dragon_breath/dragon_breath_presenter.h"
#include "game/powerups/weapons/fire_orb/fire_orb_presenter.h"
#include "game/powerups/weapons/fire_staff/fire_staff_presenter.h"
#include "game/powerups/weapons/ice_gauntlet/ice_gauntlet_presenter.h"
#include "game/powerups/weapons/ice_wand/ice_wand_presenter.h"
#include "game/powerups/weapons/poison_darts/poison_darts_presenter.h"
#include "game/powerups/weapons/spirit_staff/spirit_staff_presenter.h"

namespace brackwold {

void InstallWeapons(Container& container) {
    InstallArcaneStaff(container);
    InstallArcaneWand(container);
    InstallChainLightning(container);
    InstallDivineAura(container);
    InstallDragonBreath(container);
    InstallFireOrb(container);
    InstallFireStaff(container);
    InstallIceGauntlet(container);
    InstallIceWand(container);
    InstallPoisonDarts(container);
    InstallSpiritStaff(container);
}

} // namespace brackwold
