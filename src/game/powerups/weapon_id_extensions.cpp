/*
 * Finds the display texts of a weapon id. The name comes from a translation term built out of the
 * id, so it needs no table; the token tag comes from a linear search through a fixed table of
 * weapons.
 */
#include "game/powerups/weapon_id_extensions.h"

#include "base/collections/sequences.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/inline_sprites.h"

namespace brackwold {
namespace {

using enum WeaponId;

// A row of the table below. The token is held by address, so the string it points to must live as
// long as the table.
struct WeaponFamily {
    WeaponId Base;
    WeaponId Evolution;
    const std::string* Token;
};

// A base weapon needs a row here before ToTokenInlineSprite can be called for it. Taking the
// addresses does not read the strings, so it does not matter whether they are initialised before
// or after this table. The search stops at the first match, so each base should stand here once.
const WeaponFamily Families[] = {
    {PoisonDarts, EvolutionPoisonDarts, &InlineSprites::PoisonDartsToken},
    {FireOrb, EvolutionFireOrb, &InlineSprites::FireOrbsToken},
    {DivineAura, EvolutionDivineAura, &InlineSprites::DivineAuraToken},
    {IceWand, EvolutionIceWand, &InlineSprites::IceWandToken},
    {Katana, EvolutionKatana, &InlineSprites::KatanaToken},
    {ArcaneStaff, EvolutionArcaneStaff, &InlineSprites::ArcaneStaffToken},
    {Crossbow, EvolutionCrossbow, &InlineSprites::CrossBowToken},
    {Bomb, EvolutionBomb, &InlineSprites::BombToken},
    {Scythe, EvolutionScythe, &InlineSprites::ScytheToken},
    {Sword, EvolutionSword, &InlineSprites::SwordToken},
    {HuntingBow, EvolutionHuntingBow, &InlineSprites::HuntingBowToken},
    {Boomerang, EvolutionBoomerang, &InlineSprites::BoomerangToken},
    {Hammer, EvolutionHammer, &InlineSprites::HammerToken},
    {ChainLightning, EvolutionChainLightning, &InlineSprites::ChainLightningToken},
    {ExplosiveMines, EvolutionExplosiveMines, &InlineSprites::ExplosiveMinesToken},
    {DragonBreath, EvolutionDragonBreath, &InlineSprites::DragonBreathToken},
    {IceGauntlet, EvolutionIceGauntlet, &InlineSprites::IceGauntletToken},
    {FireStaff, EvolutionFireStaff, &InlineSprites::FireStaffToken},
    {SpiritStaff, EvolutionSpiritStaff, &InlineSprites::SpiritStaffToken},
    {ArcaneWand, EvolutionArcaneWand, &InlineSprites::ArcaneWandToken},
    {PaladinHammer, EvolutionPaladinHammer, &InlineSprites::PaladinHammerToken},
    {DualPistols, EvolutionDualPistols, &InlineSprites::DualPistolsToken},
    {DemonStaff, EvolutionDemonStaff, &InlineSprites::DemonStaffToken},
    {BarbarianAxes, EvolutionBarbarianAxes, &InlineSprites::BarbarianAxesToken},
    {Shotgun, EvolutionShotgun, &InlineSprites::ShotgunToken},
    {ChronoDiscs, EvolutionChronoDiscs, &InlineSprites::ChronoDiscToken},
    {QuarterStaff, EvolutionQuarterStaff, &InlineSprites::MonkQuarterStaff},
    {Trident, EvolutionTrident, &InlineSprites::TridentToken},
    {SnowCannon, EvolutionSnowCannon, &InlineSprites::SnowCannonToken},
    {Shuriken, EvolutionShuriken, &InlineSprites::ShurikenToken},
    {FrostQueenWeapon, FrostQueenEvolutionWeapon, &InlineSprites::FrostQueenWeaponToken},
};

} // namespace

// The term is the id as fmt prints it with "_name" behind it, so a change in how an id prints also
// changes the term that is looked up.
std::string ToLocalizedName(WeaponId weaponId) {
    return Translate(fmt::format("{}_name", weaponId));
}

std::string ToTokenInlineSprite(WeaponId weaponId) {
    // Compares the base column alone, so Katana finds its row while EvolutionKatana finds none and
    // ends in the exception. The result points into the static table and stays valid.
    const WeaponFamily* family = FindFirst(Families, [&](const WeaponFamily& each) { return each.Base == weaponId; });
    if (!family)
        throw std::out_of_range(fmt::format("weaponId {} has no token", weaponId));
    return *family->Token;
}

} // namespace brackwold
