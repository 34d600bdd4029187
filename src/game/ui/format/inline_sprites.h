/*
 * Offers ready-made icon tags as shared strings, along with the two functions that build such a
 * tag from a sprite's name. Callers join a tag into a rich text like any other string, and the
 * text renderer swaps it for the picture. The constants are only declared here and need one
 * definition each in a source file; a declared name without one fails at link time once it is
 * used.
 */
#pragma once

#include <string>
#include <string_view>

/// Tags that put an icon into a text. assets/fonts/inline_sprites.json gives each name its picture. They are
/// made as the program starts, so other static data must not be made from them.
namespace brackwold::InlineSprites {

// For the name Gem the tag ends in name="Gem". The name is copied in as it stands, without
// escaping, so a double quote in it would end the attribute early. The result owns its text, so
// the view need not outlive the call.
inline std::string GetSprite(std::string_view name) {
    return R"(<sprite="InlineSprites" name=")" + std::string(name) + "\">";
}

/// The icon takes the colour of the text round it.
inline std::string GetTintableSprite(std::string_view name) {
    // Differs from GetSprite just in the tint=1 after the name. Without it, a surrounding colour
    // tag would leave the icon in its own colours.
    return R"(<sprite="InlineSprites" name=")" + std::string(name) + "\" tint=1>";
}

// The extern is needed because a const at namespace scope is otherwise private to its source file.
// The defining file should include this header, so that its definitions get the same linkage.
// These strings are built at run time, and the order of such work between source files is not
// fixed, so another static initialiser could read one that is still empty.
extern const std::string Checkmark;
extern const std::string Energy;
extern const std::string Gem;
extern const std::string Gold;
extern const std::string Watch;
extern const std::string ChestKey000;
extern const std::string ChestKey001;
extern const std::string Infinity;
extern const std::string CriticalHit;
extern const std::string EventTicket;
// Separate from Xp further down; the two names are easy to mix up, and both compile.
extern const std::string EventXp;
extern const std::string HeroOrbs;
// CurrencyType has a member of the same name. That one is an enum value to format with, while this
// is the finished tag.
extern const std::string BattlePoints;
extern const std::string EquipmentScrollsAmulet;
extern const std::string EquipmentScrollsArmor;
extern const std::string EquipmentScrollsBoots;
extern const std::string EquipmentScrollsGloves;
extern const std::string EquipmentScrollsHelmet;
extern const std::string EquipmentScrollsRing;
extern const std::string Dust;
extern const std::string Mail;
extern const std::string Lock;
extern const std::string GuildToken;
extern const std::string GuildPoints;
// GuildEventOfferDescription puts this in front of the ticket's name and adds the space between
// them itself, so the tag should not bring its own.
extern const std::string GuildEventTicket;
extern const std::string NormalChapter;
extern const std::string ChapterGuild;
extern const std::string Dungeon;
extern const std::string HardChapter;
extern const std::string Scrolls;
extern const std::string ArmorSet;
extern const std::string AdventureTicket;
extern const std::string Wood;
extern const std::string Ore;
extern const std::string MagicEssence;
extern const std::string AdventurePass;
extern const std::string JokerCard;
extern const std::string InstantKill;
extern const std::string BossEventTicket;
extern const std::string Hourglass;
extern const std::string TalentRoll;
extern const std::string HeroPortal;
extern const std::string RunicStone;
// The basic and the ultimate book each come as a Single and a Multiple tag; the caller picks by
// amount, as nothing here does so.
extern const std::string SkillBookBasicSingle;
extern const std::string SkillBookBasicMultiple;
extern const std::string SkillBookUltimateSingle;
extern const std::string SkillBookUltimateMultiple;
extern const std::string HeroStarRank;
extern const std::string Xp;

extern const std::string PoisonDartsToken;
extern const std::string FireOrbsToken;
extern const std::string DivineAuraToken;
extern const std::string IceWandToken;
extern const std::string KatanaToken;
extern const std::string ArcaneStaffToken;
extern const std::string ArcaneWandToken;
extern const std::string CrossBowToken;
extern const std::string BombToken;
extern const std::string ScytheToken;
extern const std::string SwordToken;
extern const std::string HuntingBowToken;
extern const std::string BoomerangToken;
extern const std::string HammerToken;
extern const std::string ChainLightningToken;
extern const std::string ExplosiveMinesToken;
extern const std::string DragonBreathToken;
extern const std::string IceGauntletToken;
extern const std::string FireStaffToken;
extern const std::string PaladinHammerToken;
extern const std::string DualPistolsToken;
extern const std::string DemonStaffToken;
extern const std::string SpiritStaffToken;
extern const std::string BarbarianAxesToken;
extern const std::string ShotgunToken;
extern const std::string ChronoDiscToken;
// Lacks the Token ending that its neighbours have, so a search for that suffix passes over it.
extern const std::string MonkQuarterStaff;
extern const std::string TridentToken;
extern const std::string SnowCannonToken;
extern const std::string ShurikenToken;
extern const std::string FrostQueenWeaponToken;

extern const std::string FactionMagicCouncil;
extern const std::string FactionWarriorsGuild;
extern const std::string FactionShadowSyndicate;
extern const std::string FactionNatureGuardians;
extern const std::string FactionMechanistLeague;
extern const std::string FactionSpecial;

// Plain separate strings with no lookup from a hero to its tag, so a new hero needs a declaration
// here, a definition, and a mapping wherever the code chooses between them.
extern const std::string HeroShardArcaneMage;
extern const std::string HeroShardBarbarian;
extern const std::string HeroShardBigGameHunter;
extern const std::string HeroShardBlademaster;
extern const std::string HeroShardClockworkMage;
extern const std::string HeroShardCrazyTinkerer;
extern const std::string HeroShardDarkRanger;
extern const std::string HeroShardFireWizard;
extern const std::string HeroShardFrostWizard;
extern const std::string HeroShardKnight;
extern const std::string HeroShardMonk;
extern const std::string HeroShardPaladin;
extern const std::string HeroShardPirate;
extern const std::string HeroShardReaper;
extern const std::string HeroShardSpiritShaman;
extern const std::string HeroShardWarlock;
extern const std::string HeroShardTideWarden;
extern const std::string HeroShardSanta;
extern const std::string HeroShardAssassin;
extern const std::string HeroShardFrostQueen;

} // namespace brackwold::InlineSprites
