/*
 * Decides whether a quest can be drawn for this player. IsValid checks that the quest is enabled
 * and its chapter unlocked, then hands over to IsGoalInReach, which looks at the goal: a weapon
 * may have to be discovered, a feature unlocked, or something left to upgrade. Nothing is stored;
 * the answers follow the player's state at the time of the call.
 */
#include "game/meta/quests/quest_validation_model.h"

#include "game/meta/collection/i_collection_model.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/quests/quest_config.h"
#include "game/meta/talents/i_talents_model.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "game/powerups/weapon_id.h"
#include "game/run/player/heroes/i_hero_feature_model.h"
#include "game/run/player/heroes/i_hero_model.h"

#include <limits>

namespace brackwold {

namespace {

/// From these levels on, upgrades are too dear to be asked for every day.
constexpr int DearTalentLevel = 100;
constexpr int DearHeroLevel = 80;

template <typename Discoveries>
auto DiscoveredCount(const Discoveries& discoveries) {
    return std::ranges::count_if(discoveries.Values(), [](const auto* isDiscovered) { return isDiscovered->Value(); });
}

} // namespace

bool QuestValidationModel::IsValid(const QuestData& quest) const {
    return quest.Enabled && _progress.GetHighestUnlockedChapter(GameMode::Normal) >= quest.MinChapter &&
           IsGoalInReach(quest);
}

bool QuestValidationModel::IsGoalInReach(const QuestData& quest) const {
    // A quest for a fixed weapon is settled here, and an id the collection does not list counts as
    // undiscovered. With Any, the goal goes on to the switch.
    if (SubjectOf(quest.GoalType) == QuestSubject::Weapon && quest.IntParam != QuestData::Any) {
        const auto* isDiscovered = _collection.IsDiscoveredByWeaponId().Find(static_cast<WeaponId>(quest.IntParam));
        return isDiscovered && (*isDiscovered)->Value();
    }

    const int chapter = _progress.Normal().CurrentChapter().Value();
    const bool hasTalents = _talents.IsUnlocked().Value() && !_talents.IsMaxLevel();
    using enum QuestGoalType;
    switch (quest.GoalType) {
    case EquipXDifferentWeapons: return DiscoveredCount(_collection.IsDiscoveredByWeaponId()) >= quest.Target;
    case EquipXTomes: return DiscoveredCount(_collection.IsDiscoveredByTomeId()) >= quest.Target;
    // The two talent goals never hold together: level 99 allows this one, level 100 the next.
    case UpgradeTalentsObligatory: return hasTalents && _talents.Level().Value() < DearTalentLevel;
    case UpgradeTalentsNonObligatory: return hasTalents && _talents.Level().Value() >= DearTalentLevel;
    case UpgradeHeroXTimesObligatory: return CanLevelAHeroBelow(DearHeroLevel);
    case UpgradeHeroXTimesNonObligatory:
        // Heroes at 79 and 85 rule this goal out while the first can still level up; at 80 and 85
        // it holds if either can. The integer limit stands for no upper bound.
        return !CanLevelAHeroBelow(DearHeroLevel) && CanLevelAHeroBelow(std::numeric_limits<int>::max());
    case ReachGoldInTimeLimitedEvents:
        return _event.IsActive().Value() && chapter >= _unlocks.TimeLimitedEventsUnlockChapter &&
               _eventRewards.RewardsClaimed().Value() < ITimeLimitedEventRewardsModel::GoldTier;
    case CraftJewel: return chapter >= _unlocks.JewelsUnlockChapter;
    case FinishXHardModeRuns:
    case FinishRunInHardModeChapterX:
    case FinishRunInLatestHardModeChapter: return chapter >= _unlocks.HardModeUnlockChapter;
    // Goals without a condition of their own are taken as within reach.
    default: return true;
    }
}

bool QuestValidationModel::CanLevelAHeroBelow(int level) const {
    // False while the hero feature is locked, and also when no hero passes all three tests.
    return _heroes.IsUnlocked().Value() && std::ranges::any_of(_heroes.Heroes().Values(), [=](const IHeroModel* hero) {
               return hero->IsUnlocked().Value() && hero->Level().Value() < level && !hero->IsMaxCurrentLevel();
           });
}

} // namespace brackwold
