#pragma once

#include "base/records/record.h"
#include "base/time/date_only.h"

#include <vector>

namespace brackwold {

struct QuestSavegame {
    int Id = 0;
    /// The normal chapter when the quest was drawn, which sets its target.
    int CurrentChapter = 0;
    /// The weapon, hero, area or chapter that the goal names.
    int RandomSeed = 0;
    float Progress = 0;
    bool IsClaimed = false;
    RECORD(QuestSavegame, Id, CurrentChapter, RandomSeed, Progress, IsClaimed);
};

struct QuestsTypeSavegame {
    /// The local day, by the server's clock, on which the batch was drawn.
    DateOnly StartDate;
    std::vector<QuestSavegame> Quests;
    int RewardsClaimed = 0;
    RECORD(QuestsTypeSavegame, StartDate, Quests, RewardsClaimed);
};

struct QuestFeatureSavegame {
    static constexpr const char* SectionKey = "Quests";

    QuestsTypeSavegame Daily;
    QuestsTypeSavegame Weekly;
    QuestsTypeSavegame MegaLuckyWheel;
    RECORD(QuestFeatureSavegame, Daily, Weekly, MegaLuckyWheel);
};

} // namespace brackwold
