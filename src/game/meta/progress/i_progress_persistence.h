#pragma once

#include "base/reactive/reactive_property.h"
#include "game/meta/chapters/area_type.h"
#include "game/meta/progress/progress_savegame.h"

#include <utility>

namespace brackwold {

/// How far the player has come in the normal or the hard chapters. Normal chapter 0 is the tutorial.
class IChapterProgressPersistence {
public:
    virtual ~IChapterProgressPersistence() = default;

    virtual const ReactiveProperty<int>& CurrentChapter() const = 0;
    virtual void IncrementCurrentChapter() = 0;
    /// For cheats and test set-ups.
    virtual void SetChapter(int chapter) = 0;

    /// Of the current chapter. Replaying an earlier one never changes it.
    virtual int HighestWaveNumberCompleted() const = 0;
    virtual void TrySetTopWave(int chapter, int waveNumber) = 0;

    virtual bool IsOneTimeRewardCollectedInChapter(int chapter) const = 0;
    virtual void SetOneTimeRewardCollectedInChapter(int chapter) = 0;
    virtual Observable<int> OnOneTimeRewardsCollected() const = 0;

    /// Not saved.
    virtual std::optional<AreaType> NewUnlockedArea() const = 0;
    virtual void ClearNewUnlockedArea() = 0;
};

/// Chapter progress, best scores and the resumable run.
class IProgressPersistence {
public:
    virtual ~IProgressPersistence() = default;

    virtual IChapterProgressPersistence& Normal() = 0;
    virtual IChapterProgressPersistence& Hard() = 0;
    /// Null for the other modes.
    virtual IChapterProgressPersistence* TryGetChapterProgress(GameMode gameMode) = 0;
    /// The current chapter, but never past the last.
    virtual int GetHighestUnlockedChapter(GameMode gameMode) = 0;
    virtual void TrySetTopWave(int chapter, int waveNumber, GameMode gameMode) = 0;
    virtual ReactiveProperty<int>& RunsStarted() = 0;

    virtual bool RunInProgress() const = 0;
    /// The last snapshot, which stays after ClearRun and may be edited in place. Null before the first.
    virtual brackwold::RunSavegame* RunSavegame() = 0;
    virtual void PersistRun(brackwold::RunSavegame run) = 0;
    virtual void ClearRun() = 0;

    /// Normal, Hard and Dungeon have scores.
    virtual const BestScores& GetBestScores(GameMode gameMode) = 0;
    virtual void TrySetBestScoreForChapter(int chapter, GameMode gameMode, double score) = 0;
    virtual void SetHighScoreSyncState(GameMode gameMode, int chapter, bool isSynced) = 0;
    virtual Observable<std::pair<int, GameMode>> NewHighScore() const = 0;
    /// Leaves the dungeon's scores.
    virtual void ResetHighScore() = 0;

    virtual bool HasFeatureUnlockedPopupBeenSeen(int chapter) const = 0;
    virtual void MarkNewFeatureAsSeen(int chapter) = 0;

    /// The snapshot if it is in progress, and otherwise null.
    const brackwold::RunSavegame* ResumableRun() { return RunInProgress() ? RunSavegame() : nullptr; }
};

} // namespace brackwold
