#include "game/powerups/weapon_id_extensions.h"

#include "base/collections/sequences.h"
#include "game/localisation/script_localization.h"
#include "game/ui/format/inline_sprites.h"

namespace brackwold {
namespace {

using enum WeaponId;
using Sfx = SfxClipType;

struct WeaponFamily {
    WeaponId Base;
    WeaponId Evolution;
    const std::string* Token;
    Sfx Sound;
    Sfx EvolutionSound = Sound;
};

const WeaponFamily Families[] = {
    {PoisonDarts, EvolutionPoisonDarts, &InlineSprites::PoisonDartsToken, Sfx::PoisonDartsShoot},
    {FireOrb, EvolutionFireOrb, &InlineSprites::FireOrbsToken, Sfx::FireOrbShoot},
    {DivineAura, EvolutionDivineAura, &InlineSprites::DivineAuraToken, Sfx::None},
    {IceWand, EvolutionIceWand, &InlineSprites::IceWandToken, Sfx::WandShoot},
    {Katana, EvolutionKatana, &InlineSprites::KatanaToken, Sfx::KatanaShoot},
    {ArcaneStaff, EvolutionArcaneStaff, &InlineSprites::ArcaneStaffToken, Sfx::FireWandShoot},
    {Crossbow, EvolutionCrossbow, &InlineSprites::CrossBowToken, Sfx::CrossbowShoot},
    {Bomb, EvolutionBomb, &InlineSprites::BombToken, Sfx::BombShoot},
    {Scythe, EvolutionScythe, &InlineSprites::ScytheToken, Sfx::ScytheShoot},
    {Sword, EvolutionSword, &InlineSprites::SwordToken, Sfx::SwordShoot},
    {HuntingBow, EvolutionHuntingBow, &InlineSprites::HuntingBowToken, Sfx::Bow},
    {Boomerang, EvolutionBoomerang, &InlineSprites::BoomerangToken, Sfx::Boomerang},
    {Hammer, EvolutionHammer, &InlineSprites::HammerToken, Sfx::Hammer},
    {ChainLightning, EvolutionChainLightning, &InlineSprites::ChainLightningToken, Sfx::ChainLightning},
    {ExplosiveMines, EvolutionExplosiveMines, &InlineSprites::ExplosiveMinesToken, Sfx::ExplosiveMinePlace},
    {DragonBreath, EvolutionDragonBreath, &InlineSprites::DragonBreathToken, Sfx::DragonBreath},
    {IceGauntlet, EvolutionIceGauntlet, &InlineSprites::IceGauntletToken, Sfx::IceGauntlet},
    {FireStaff, EvolutionFireStaff, &InlineSprites::FireStaffToken, Sfx::FireStaff},
    {SpiritStaff, EvolutionSpiritStaff, &InlineSprites::SpiritStaffToken, Sfx::None},
    {ArcaneWand, EvolutionArcaneWand, &InlineSprites::ArcaneWandToken, Sfx::ArcaneWand},
    {PaladinHammer, EvolutionPaladinHammer, &InlineSprites::PaladinHammerToken, Sfx::PaladinHammer},
    {DualPistols, EvolutionDualPistols, &InlineSprites::DualPistolsToken, Sfx::DualPistols, Sfx::EvolutionDualPistols},
    {DemonStaff, EvolutionDemonStaff, &InlineSprites::DemonStaffToken, Sfx::None},
    {BarbarianAxes, EvolutionBarbarianAxes, &InlineSprites::BarbarianAxesToken, Sfx::BarbarianAxes},
    {Shotgun, EvolutionShotgun, &InlineSprites::ShotgunToken, Sfx::Shotgun, Sfx::EvolutionShotgun},
    {ChronoDiscs, EvolutionChronoDiscs, &InlineSprites::ChronoDiscToken, Sfx::ChronoDiscs},
    {QuarterStaff, EvolutionQuarterStaff, &InlineSprites::MonkQuarterStaff, Sfx::Whoosh},
    {Trident, EvolutionTrident, &InlineSprites::TridentToken, Sfx::Trident, Sfx::TridentEvolution},
    {SnowCannon, EvolutionSnowCannon, &InlineSprites::SnowCannonToken, Sfx::Whoosh},
    {Shuriken, EvolutionShuriken, &InlineSprites::ShurikenToken, Sfx::Shuriken, Sfx::ShurikenEvolution},
    {FrostQueenWeapon, FrostQueenEvolutionWeapon, &InlineSprites::FrostQueenWeaponToken, Sfx::FrostQueenWeapon,
     Sfx::FrostQueenEvolutionWeapon},
};

} // namespace

SfxClipType ToShootSound(WeaponId weaponId) {
    for (const WeaponFamily& family : Families) {
        if (family.Base == weaponId)
            return family.Sound;
        if (family.Evolution == weaponId)
            return family.EvolutionSound;
    }
    return Sfx::None;
}

std::string ToLocalizedName(WeaponId weaponId) {
    return Translate(fmt::format("{}_name", weaponId));
}

std::string ToTokenInlineSprite(WeaponId weaponId) {
    const WeaponFamily* family = FindFirst(Families, [&](const WeaponFamily& each) { return each.Base == weaponId; });
    if (!family)
        throw std::out_of_range(fmt::format("weaponId {} has no token", weaponId));
    return *family->Token;
}

} // namespace brackwold
