/*
 * Puts chapters, scores, the resumable run and seen popups behind one interface, with the lasting
 * state in the injected savegame. The object itself adds the two chapter trackers, the reactive
 * run counter and the event for new high scores.
 */
#pragma once

#include "game/meta/progress/chapter_progress_persistence.h"

namespace brackwold {

class IFlagsPersistence;

class ProgressPersistence final : public IProgressPersistence {
public:
    IChapterProgressPersistence& Normal() override { return _normal; }
    IChapterProgressPersistence& Hard() override { return _hard; }
    IChapterProgressPersistence* TryGetChapterProgress(GameMode gameMode) override;
    int GetHighestUnlockedChapter(GameMode gameMode) override;
    void TrySetTopWave(int chapter, int waveNumber, GameMode gameMode) override;
    ReactiveProperty<int>& RunsStarted() override { return _runsStarted; }

    // Needs both the flag and a snapshot: ClearRun lowers the flag but leaves the snapshot, and a
    // flag without a snapshot counts as no run.
    bool RunInProgress() const override { return _savegame.RunInProgress && _savegame.RunSavegame; }
    // Points into the savegame, so edits through it change the stored snapshot and the next
    // PersistRun overwrites what it points at.
    brackwold::RunSavegame* RunSavegame() override { return _savegame.RunSavegame ? &*_savegame.RunSavegame : nullptr; }
    void PersistRun(brackwold::RunSavegame run) override;
    void ClearRun() override { _savegame.RunInProgress = false; }

    // Refers to the live table, so later scores show through it. Throws for a mode without scores.
    const BestScores& GetBestScores(GameMode gameMode) override { return ScoresOf(gameMode); }
    void TrySetBestScoreForChapter(int chapter, GameMode gameMode, double score) override;
    void SetHighScoreSyncState(GameMode gameMode, int chapter, bool isSynced) override;
    Observable<std::pair<int, GameMode>> NewHighScore() const override { return _newHighScore; }
    void ResetHighScore() override;

    bool HasFeatureUnlockedPopupBeenSeen(int chapter) const override;
    void MarkNewFeatureAsSeen(int chapter) override;

private:
    BestScores& ScoresOf(GameMode gameMode);

    Lazy<IFlagsPersistence> _flags;
    const AreaConfig& _areas = Inject();
    // Has to stay above the trackers and the run counter, whose initializers take references into
    // it.
    ProgressSavegame& _savegame = Inject();
    ChapterProgressPersistence _normal{_savegame.Normal};
    ChapterProgressPersistence _hard{_savegame.Hard};
    ReactivePropertyWrapper<int> _runsStarted{_savegame.RunsStarted};
    Subject<std::pair<int, GameMode>> _newHighScore;
};

} // namespace brackwold
