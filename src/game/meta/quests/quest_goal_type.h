/*
 * Names the goals a quest can set and declares three lookups on them. QuestModel asks whether a
 * goal is binary when it works out the target and adds progress. QuestsPoolModel and
 * QuestValidationModel ask for the subject, to know what a quest's seed or parameter refers to.
 */
#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

// The X in a name is a number or an id kept outside the enum, so one goal serves many quests:
// DefeatXEnemies takes its count from the config by chapter.
NAMED_ENUM(QuestGoalType, DefeatXEnemies, DefeatXBosses, DefeatXEnemiesWithWeaponX, EquipXDifferentWeapons,
           UpgradeXWeaponToLevelX, DealXDamageWithWeaponX, WalkXDistance, WalkXTimeWithoutStopping, StayStillXSeconds,
           CompleteXWaves, CompleteXChapters, ReviveXTimes, PickUpXHealthPotions, CollectXCoins,
           UpgradeTalentsObligatory, ShootXProjectilesFromXWeapon, EquipXTomes, StartXRuns, CompleteNoDamageWave,
           CollectXpGems, CollectChests, ReceiveXDamage, ReachLevelX, LevelUpXTimes, HealOnWaveComplete, DoubleRewards,
           OpenEquipmentChest, UpgradeEquipment, FuseEquipment, ClaimAllDailyRewardsAds, CompleteXChaptersWithHero,
           PickUpXPowerUps, LoginXDays, FinishDailyQuestXTimes, UpgradeHeroXTimesObligatory, MakePurchaseXTimes,
           ReachGoldInTimeLimitedEvents, SpendXGems, UpgradeTalentsNonObligatory, UpgradeHeroXTimesNonObligatory,
           FinishXHardModeRuns, FinishRunInAreaX, FinishLastChapterInAreaX, FinishRunWithXEvolvedWeapons,
           PickupXPowerUpsInWave, CraftJewel, DefeatXEnemiesWithHeroY, WatchAd, FinishRunInHardModeChapterX,
           FinishRunInLatestHardModeChapter);

/// Where a quest's go button leads.
enum class QuestGoBehaviour {
    SelectLatestHardModeChapter,
    TalentsPanel,
    Shop,
    Equipment,
    EquipmentFuse,
    Hero,
    Event,
    Quest,
    Login,
    AreaOverview,
    SpecificChapter,
    CurrentChapter,
    WatchAd
};

/// What a quest's seed stands for.
enum class QuestSubject { None, Weapon, Hero, Area, HardChapter };

/// Such a goal is done or not done, and its configured target is a threshold.
bool HasBinaryProgress(QuestGoalType goal);
// A seed means nothing without this: 3 may be a weapon in one quest and a hero in another.
QuestSubject SubjectOf(QuestGoalType goal);
QuestGoBehaviour GoLocation(QuestGoalType goal);

} // namespace brackwold
