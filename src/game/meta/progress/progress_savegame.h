#pragma once

#include "game/meta/progress/run_savegame.h"

namespace brackwold {

struct BestScore {
    double Score = 0;
    /// The leaderboard has it.
    bool IsSynced = false;
    RECORD(BestScore, Renamed(Score, "Item1"), Renamed(IsSynced, "Item2"));
};

/// By chapter.
using BestScores = OrderedDictionary<int, BestScore>;

struct ChapterProgress {
    /// The first chapter not yet completed, which in the end is one past the last.
    int CurrentChapter = 0;
    int HighestWave = 0;
    OrderedDictionary<int, bool> OnTimeChapterRewardsCollected{};
    BestScores BestScore{};
    RECORD(ChapterProgress, CurrentChapter, HighestWave, OnTimeChapterRewardsCollected, BestScore);
};

struct ProgressSavegame {
    static constexpr const char* SectionKey = "Progress";

    ChapterProgress Normal;
    ChapterProgress Hard{.CurrentChapter = 1};
    int RunsStarted = 0;
    bool RunInProgress = false;
    std::optional<brackwold::RunSavegame> RunSavegame;
    BestScores BestScoreEvents;
    std::vector<int> FeatureUnlockedPopUpsSeen;
    RECORD(ProgressSavegame, Normal, Hard, RunsStarted, RunInProgress, RunSavegame, BestScoreEvents,
           FeatureUnlockedPopUpsSeen);
};

} // namespace brackwold
