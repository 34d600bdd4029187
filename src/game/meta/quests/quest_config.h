#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/records/record.h"
#include "game/economy/currency_type.h"
#include "game/economy/item_dto.h"
#include "game/meta/quests/quest_goal_type.h"
#include "game/meta/quests/quest_type.h"

namespace brackwold {

/// One quest of a set's catalogue. Its texts are those of its goal.
struct QuestData {
    /// As a parameter or a seed: any weapon, hero or chest will do.
    static constexpr int Any = -1;

    /// Savegames hold it, so it is never reused within a set.
    int Id = 0;
    QuestGoalType GoalType{};
    /// Unused by the goals that have a KillTarget.
    int Target = 1;
    int ClaimRewardAmount = 0;
    int MinChapter = -1;
    bool Enabled = true;
    /// A weapon that has to be discovered first, or the kind of chest that counts.
    int IntParam = Any;
    RECORD(QuestData, Id, GoalType, Target, ClaimRewardAmount, MinChapter, Enabled, IntParam);
};

/// A tier of a set: what so many claimed quests pay.
struct QuestRewardsMapping {
    int QuestsToComplete = 0;
    ItemDto Payout;
    RECORD(QuestRewardsMapping, QuestsToComplete, Payout);
};

struct QuestSetConfig {
    int QuestCount = 0;
    CurrencyType ClaimRewardCurrency{};
    int DefeatEnemiesFactor = 1;
    /// These goals are drawn before the others.
    std::vector<QuestGoalType> ObligatoryQuests;
    std::vector<QuestData> Quests;
    std::vector<QuestRewardsMapping> Rewards;
    RECORD(QuestSetConfig, QuestCount, ClaimRewardCurrency, DefeatEnemiesFactor, ObligatoryQuests, Quests, Rewards);

    const QuestData* FindQuest(int id) const;
};

/// A number of kills that starts at the minimum in chapter 1, and nears the maximum if the growth is negative.
struct KillTarget {
    int MinValue = 0;
    int MaxValue = 0;
    float GrowthFactor = 0;
    int RoundingSize = 1;
    RECORD(KillTarget, MinValue, MaxValue, GrowthFactor, RoundingSize);

    int At(int chapter, int factor = 1) const;
};

struct QuestConfig {
    OrderedDictionary<QuestType, QuestSetConfig> Sets;
    KillTarget DefeatEnemies;
    KillTarget DefeatEnemiesWithWeapon;
    KillTarget DefeatEnemiesWithHero;
    /// Seconds for which a run shows a completed quest.
    float TrackCompleteHideDelay = 0;
    RECORD(QuestConfig, Sets, DefeatEnemies, DefeatEnemiesWithWeapon, DefeatEnemiesWithHero, TrackCompleteHideDelay);

    const QuestSetConfig& Set(QuestType type) const { return Sets.GetValue(type); }
};

using IQuestConfig = QuestConfig;

} // namespace brackwold
