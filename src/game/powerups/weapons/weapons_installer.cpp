/*
 * Hands one container to the install function of each weapon in turn, so that a single call sets
 * up the whole arsenal. What a weapon binds is left to its own installer: the trident's, for
 * example, binds its settings and the presenters of both the base weapon and its evolution, which
 * is why evolutions have no lines here. The calls share nothing but the container and run in
 * alphabetical order, like the includes.
 */
#include "game/powerups/weapons/weapons_installer.h"

#include "game/powerups/weapons/arcane_staff/arcane_staff_presenter.h"
#include "game/powerups/weapons/arcane_wand/arcane_wand_presenter.h"
#include "game/powerups/weapons/barbarian_axes/barbarian_axes_presenter.h"
#include "game/powerups/weapons/bomb/bomb_presenter.h"
#include "game/powerups/weapons/boomerang/boomerang_presenter.h"
#include "game/powerups/weapons/chain_lightning/chain_lightning_presenter.h"
#include "game/powerups/weapons/chrono_discs/chrono_discs_presenter.h"
#include "game/powerups/weapons/crossbow/crossbow_presenter.h"
#include "game/powerups/weapons/demon_staff/demon_staff_presenter.h"
#include "game/powerups/weapons/divine_aura/divine_aura_installer.h"
#include "game/powerups/weapons/dragon_breath/dragon_breath_presenter.h"
#include "game/powerups/weapons/dual_pistols/dual_pistols_presenter.h"
#include "game/powerups/weapons/explosive_mines/explosive_mines_presenter.h"
#include "game/powerups/weapons/fire_orb/fire_orb_presenter.h"
#include "game/powerups/weapons/fire_staff/fire_staff_presenter.h"
#include "game/powerups/weapons/frost_queen/frost_queen_weapon_presenter.h"
#include "game/powerups/weapons/hammer/hammer_presenter.h"
#include "game/powerups/weapons/hunting_bow/hunting_bow_presenter.h"
#include "game/powerups/weapons/ice_gauntlet/ice_gauntlet_presenter.h"
#include "game/powerups/weapons/ice_wand/ice_wand_presenter.h"
#include "game/powerups/weapons/katana/katana_presenter.h"
#include "game/powerups/weapons/paladin_hammer/paladin_hammer_presenter.h"
#include "game/powerups/weapons/poison_darts/poison_darts_presenter.h"
#include "game/powerups/weapons/quarter_staff/monk_quarter_staff_presenter.h"
#include "game/powerups/weapons/scythe/scythe_presenter.h"
#include "game/powerups/weapons/shotgun/shotgun_presenter.h"
#include "game/powerups/weapons/shuriken/shuriken_presenter.h"
#include "game/powerups/weapons/snow_cannon/santa_snow_cannon_presenter.h"
#include "game/powerups/weapons/spirit_staff/spirit_staff_presenter.h"
#include "game/powerups/weapons/sword/sword_presenter.h"
#include "game/powerups/weapons/trident/tide_warden_trident_presenter.h"

namespace brackwold {

// A new weapon needs both its include and its call here. A forgotten call still compiles, and the
// weapon's bindings are then simply absent from the container. No exception is caught, so an
// installer that throws ends the sequence and the weapons after it are not installed.
void InstallWeapons(Container& container) {
    InstallArcaneStaff(container);
    InstallArcaneWand(container);
    InstallBarbarianAxes(container);
    InstallBomb(container);
    InstallBoomerang(container);
    InstallChainLightning(container);
    InstallChronoDiscs(container);
    InstallCrossbow(container);
    InstallDemonStaff(container);
    // The one weapon here whose function comes from an installer header; the others declare theirs
    // beside the presenter.
    InstallDivineAura(container);
    InstallDragonBreath(container);
    InstallDualPistols(container);
    InstallExplosiveMines(container);
    InstallFireOrb(container);
    InstallFireStaff(container);
    InstallFrostQueenWeapon(container);
    InstallHammer(container);
    InstallHuntingBow(container);
    InstallIceGauntlet(container);
    InstallIceWand(container);
    InstallKatana(container);
    InstallPaladinHammer(container);
    InstallPoisonDarts(container);
    // Function names leave out the hero that some header names carry: this one is declared in the
    // monk's quarter staff header, and the snow cannon's in Santa's.
    InstallQuarterStaff(container);
    InstallScythe(container);
    InstallShotgun(container);
    InstallShuriken(container);
    InstallSnowCannon(container);
    InstallSpiritStaff(container);
    InstallSword(container);
    InstallTrident(container);
}

} // namespace brackwold
