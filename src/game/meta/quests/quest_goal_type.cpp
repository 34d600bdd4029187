/*
 * Classifies goals for the rest of the quest code: whether progress is all or nothing, what the
 * seed stands for, and where the player is sent. Each function is a plain switch whose default
 * takes in goals not listed, so a new goal compiles without an entry and gets counted progress, no
 * subject and the current chapter.
 */
#include "game/meta/quests/quest_goal_type.h"

namespace brackwold {

// Decides how the number is worded. ReachLevelX with target 20 gets a 1 on reaching level 20, not
// twenty steps, so its text shows 20 without progress.
bool HasBinaryProgress(QuestGoalType goal) {
    using enum QuestGoalType;
    switch (goal) {
    case EquipXDifferentWeapons:
    case UpgradeXWeaponToLevelX:
    case WalkXTimeWithoutStopping:
    case StayStillXSeconds:
    case EquipXTomes:
    case ReachLevelX:
    case FinishRunInAreaX:
    case FinishLastChapterInAreaX:
    case FinishRunWithXEvolvedWeapons:
    case PickupXPowerUpsInWave:
    case CraftJewel:
    case FinishRunInHardModeChapterX:
    case FinishRunInLatestHardModeChapter: return true;
    default: return false;
    }
}

// Seeds are drawn by this answer and read back by it in the descriptions. QuestRouter and
// QuestGoalEvents interpret the seed by goal instead, so a goal moved to another subject needs
// changes there too.
QuestSubject SubjectOf(QuestGoalType goal) {
    using enum QuestGoalType;
    switch (goal) {
    case DefeatXEnemiesWithWeaponX:
    case UpgradeXWeaponToLevelX:
    case DealXDamageWithWeaponX:
    case ShootXProjectilesFromXWeapon: return QuestSubject::Weapon;
    case CompleteXChaptersWithHero:
    case DefeatXEnemiesWithHeroY: return QuestSubject::Hero;
    case FinishRunInAreaX:
    case FinishLastChapterInAreaX: return QuestSubject::Area;
    case FinishRunInHardModeChapterX:
    case FinishRunInLatestHardModeChapter: return QuestSubject::HardChapter;
    default: return QuestSubject::None;
    }
}

// Gives only the kind of place; which hero or chapter to select is settled in
// QuestRouter::PrepareRun.
QuestGoBehaviour GoLocation(QuestGoalType goal) {
    using enum QuestGoalType;
    using Go = QuestGoBehaviour;
    switch (goal) {
    case UpgradeTalentsObligatory:
    case UpgradeTalentsNonObligatory: return Go::TalentsPanel;
    case OpenEquipmentChest:
    case ClaimAllDailyRewardsAds:
    case MakePurchaseXTimes:
    case SpendXGems:
    case CraftJewel: return Go::Shop;
    case UpgradeEquipment: return Go::Equipment;
    case FuseEquipment: return Go::EquipmentFuse;
    case LoginXDays: return Go::Login;
    case FinishDailyQuestXTimes: return Go::Quest;
    case UpgradeHeroXTimesObligatory:
    case UpgradeHeroXTimesNonObligatory: return Go::Hero;
    case ReachGoldInTimeLimitedEvents: return Go::Event;
    // These share a destination but not a chapter: PrepareRun takes the highest unlocked for the
    // first and the drawn seed for the second.
    case FinishXHardModeRuns:
    case FinishRunInLatestHardModeChapter: return Go::SelectLatestHardModeChapter;
    case FinishRunInAreaX: return Go::AreaOverview;
    case FinishLastChapterInAreaX:
    case FinishRunInHardModeChapterX: return Go::SpecificChapter;
    case WatchAd: return Go::WatchAd;
    // Goals met during ordinary play, such as kills or pickups, end up here and are tracked in the
    // next run.
    default: return Go::CurrentChapter;
    }
}

} // namespace brackwold
