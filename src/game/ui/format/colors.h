/*
 * Defines named colours as compile-time constants, built from six-digit hex numbers whose pairs
 * are red, green and blue, so 0xff1e1e is red 255, green 30 and blue 30. They hold no changing
 * state and need no order of use; formatters pass them by name to helpers that colour text. Being
 * inline, a constant is one object across all the source files that include the header. Several
 * names share a value, yet they are independent: editing one leaves its twins as they were.
 */
#pragma once

#include "base/math/color.h"

/// The fixed colours of texts and images across the game.
namespace brackwold::Colors {

inline constexpr Color LockedStat = Color::FromRgb(0x546a8a);
inline constexpr Color UniqueEffectLocked = Color::FromRgb(0x927000);
inline constexpr Color UniqueEffectUnlocked = Color::FromRgb(0xefcf34);
// GetLocalizedAchievement also uses this for medals that are not in hard mode, so a new value
// changes those texts too.
inline constexpr Color HighLightCloudSave = Color::FromRgb(0xffb400);
inline constexpr Color HighLightBattlePass = Color::FromRgb(0x0dfcc3);
// BattlePassYellow and BattlePassNameYellow further down repeat this value; to shift that yellow
// everywhere, change all three.
inline constexpr Color HighLightBattlePass2 = Color::FromRgb(0xfed83d);
inline constexpr Color DisableButton = Color::FromRgb(0xa0a0a0);
inline constexpr Color AdBackgroundColor = Color::FromRgb(0x4d86bc);
inline constexpr Color EquipmentFilterColor = Color::FromRgb(0x4aacf7);
// BleedingDamage and Magnet have the same value but do not follow a change made here.
inline constexpr Color CountdownCounter = Color::FromRgb(0xff6788);
inline constexpr Color CountdownCounterGreen = Color::FromRgb(0x8aff93);
inline constexpr Color TabInactive = Color::FromRgb(0x195180);
inline constexpr Color Common = Color::FromRgb(0x9d9d9d);
inline constexpr Color Great = Color::FromRgb(0x5ecc3c);
inline constexpr Color Rare = Color::FromRgb(0x117bff);
inline constexpr Color Epic = Color::FromRgb(0xcc56ff);
inline constexpr Color Legendary = Color::FromRgb(0xf19a00);
inline constexpr Color Ascended = Color::FromRgb(0xfd1600);
inline constexpr Color Mythic = Color::FromRgb(0xf3e600);
inline constexpr Color ReflectDamage = Color::FromRgb(0xc8c8c8);
inline constexpr Color RedText = Color::FromRgb(0xff1e1e);
inline constexpr Color RedNoMoney = Color::FromRgb(0xff5151);
inline constexpr Color CriticalHitDamage = Color::FromRgb(0xff9600);
// Not to be confused with Burn, which is 0xff5151; this one has the value of Pushback. Either name
// compiles where the other is meant.
inline constexpr Color BurnDamage = Color::FromRgb(0xc8c800);
inline constexpr Color BleedingDamage = Color::FromRgb(0xff6788);
inline constexpr Color Stun = Color::FromRgb(0x32b7ff);
inline constexpr Color Damage = Color::FromRgb(0xff1e1e);
inline constexpr Color Burn = Color::FromRgb(0xff5151);
inline constexpr Color Freeze = Color::FromRgb(0x4aacf7);
inline constexpr Color Poison = Color::FromRgb(0x5ecc3c);
inline constexpr Color Pushback = Color::FromRgb(0xc8c800);
inline constexpr Color Slow = Color::FromRgb(0xa57bff);
inline constexpr Color CoinRush = Color::FromRgb(0xffc80d);
inline constexpr Color Magnet = Color::FromRgb(0xff6788);
inline constexpr Color BattlePassYellow = Color::FromRgb(0xfed83d);
inline constexpr Color BattlePassNameYellow = Color::FromRgb(0xfed83d);
inline constexpr Color NormalModeTint = Color::FromRgb(0x2257aa);
inline constexpr Color NormalModeTint2 = Color::FromRgb(0x0389e5);
inline constexpr Color NormalModeTint3 = Color::FromRgb(0x092f61);
inline constexpr Color NormalModeOverlay = Color::FromRgb(0x0b77d3);
inline constexpr Color NormalModeOverlay2 = Color::FromRgb(0x003e82);
// The alpha is a fraction, so 99 of 255 becomes about 0.39. The f suffix makes this a float
// division; with two integers it would truncate to 0.
inline constexpr Color NormalModeGlow = Color::FromRgb(0xa7dcff).WithAlpha(99 / 255.0f);
inline constexpr Color NormalModeText = Color::FromRgb(0x76c7ff);
// The hard mode has two tints and one overlay where the normal mode has three and two, so the sets
// cannot be paired name by name.
inline constexpr Color HardModeTint = Color::FromRgb(0xaa2228);
inline constexpr Color HardModeTint2 = Color::FromRgb(0x960311);
inline constexpr Color HardModeOverlay = Color::FromRgb(0xd30b13);
inline constexpr Color HardModeGlow = Color::FromRgb(0xffa7bb).WithAlpha(99 / 255.0f);
inline constexpr Color HardModeText = Color::FromRgb(0xffa776);
inline constexpr Color EvolutionTint2 = Color::FromRgb(0xa55dff);
inline constexpr Color EvolutionOverlay = Color::FromRgb(0x7720c2);
// 52 / 255 is about 0.2, roughly half the opacity of the normal and hard glows.
inline constexpr Color EvolutionGlow = Color::FromRgb(0xde9eff).WithAlpha(52 / 255.0f);
inline constexpr Color EvolutionText = Color::FromRgb(0xec97ff);
inline constexpr Color PowerUpHighlightColor = Color::FromRgb(0xffdb30);
inline constexpr Color NoRarityBackground = Color::FromRgb(0x005e9d);
inline constexpr Color Easy = Color::FromRgb(0x8aff93);
inline constexpr Color Medium = Color::FromRgb(0xffa400);
// Colours the hard-mode medals in GetLocalizedAchievement. HardModeText is a different value and
// does not affect them.
inline constexpr Color Hard = Color::FromRgb(0xff2513);
inline constexpr Color NameChatBlue = Color::FromRgb(0x00b8fc);
inline constexpr Color FulfilledColor = Color::FromRgb(0x00eb19);
inline constexpr Color UnFulfilledColor = Color::FromRgb(0xff0065);
inline constexpr Color GuildRoleTextPink = Color::FromRgb(0xff7cf5);
inline constexpr Color GuildRoleTextBlue = Color::FromRgb(0x1e80d7);
// Colours the ticket's name in GuildEventOfferDescription, where the icon stays outside the
// coloured span.
inline constexpr Color GuildHighlightColor = Color::FromRgb(0xfa4cff);
inline constexpr Color GuildAchievementMessageHighlight = Color::FromRgb(0xa43600);
inline constexpr Color GuildAchievementMessageHighlightPoints = Color::FromRgb(0x901fcc);
inline constexpr Color AllHeroesHighlight = Color::FromRgb(0xcd00ef);
inline constexpr Color HeroUniqueEffectHighlight = Color::FromRgb(0x73c7fc);
inline constexpr Color MerchantHighlight = Color::FromRgb(0xfcbf29);
inline constexpr Color AdventureNormal = Color::FromRgb(0x76c7ff);
inline constexpr Color AdventureHard = Color::FromRgb(0xeaa4a9);
inline constexpr Color AdventureTitleNormal = Color::FromRgb(0x83c8ff);
inline constexpr Color AdventurePassActiveText = Color::FromRgb(0xffce0c);
// WeaponSmithEvo below holds the same value under a second name, so a change to one alone sets the
// two apart.
inline constexpr Color WeaponSmithEvolution = Color::FromRgb(0xd74aff);
inline constexpr Color WeaponSmithEvo = Color::FromRgb(0xd74aff);
inline constexpr Color WeaponSmithAllWeapons = Color::FromRgb(0x8aff93);
inline constexpr Color WeaponSmithBase = Color::FromRgb(0x75c9ff);
inline constexpr Color AdventurePiggyProgressNormal = Color::FromRgb(0xdf70df);
inline constexpr Color AdventurePiggyProgressGold = Color::FromRgb(0xf7ab17);
inline constexpr Color HighlightPortalCollect = Color::FromRgb(0x42a6ff);

} // namespace brackwold::Colors
