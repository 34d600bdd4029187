/*
 * Sends each request to the part of the savegame that its mode belongs to. Chapters and waves go
 * to the normal or the hard tracker, and scores to one of three tables picked by ScoresOf. For a
 * mode without such data, the two TrySet methods do nothing, while GetHighestUnlockedChapter and
 * ScoresOf throw.
 */
#include "game/meta/progress/progress_persistence.h"

#include "game/meta/chapters/area_config.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/run/game_mode_rules.h"

namespace brackwold {

IChapterProgressPersistence* ProgressPersistence::TryGetChapterProgress(GameMode gameMode) {
    if (!IsCampaign(gameMode))
        return nullptr;
    return gameMode == GameMode::Hard ? &_hard : &_normal;
}

int ProgressPersistence::GetHighestUnlockedChapter(GameMode gameMode) {
    const IChapterProgressPersistence* progress = TryGetChapterProgress(gameMode);
    if (!progress)
        ThrowUnsupportedMode(gameMode);
    // Completing the last chapter moves the current one past it: with 30 as the last, a current
    // chapter of 31 gives 30.
    return std::min(progress->CurrentChapter().Value(), _areas.LastChapter());
}

void ProgressPersistence::TrySetTopWave(int chapter, int waveNumber, GameMode gameMode) {
    if (IChapterProgressPersistence* progress = TryGetChapterProgress(gameMode))
        progress->TrySetTopWave(chapter, waveNumber);
}

void ProgressPersistence::PersistRun(brackwold::RunSavegame run) {
    _savegame.RunSavegame = std::move(run);
    _savegame.RunInProgress = true;
}

void ProgressPersistence::TrySetBestScoreForChapter(int chapter, GameMode gameMode, double score) {
    // Stands before the mode check, so a positive score in chapter 1 sets the flag even in a mode
    // that keeps no scores.
    if (chapter == 1 && score > 0)
        _flags->SetChapterOneScoreBiggerThanZero(true);
    if (!IsCampaign(gameMode) && gameMode != GameMode::Dungeon)
        return;
    BestScores& scores = ScoresOf(gameMode);
    // Only a strictly higher best blocks the write. With 500 stored, 499 is dropped, but another
    // 500 is written again, loses its synced mark and is announced.
    if (const BestScore* best = scores.Find(chapter); best && best->Score > score)
        return;
    // Stored before the event, so that a subscriber who looks up the score finds the new one.
    scores[chapter] = {score, false};
    _newHighScore.OnNext({chapter, gameMode});
}

void ProgressPersistence::SetHighScoreSyncState(GameMode gameMode, int chapter, bool isSynced) {
    // A chapter without a score is left alone, and no entry is made for it.
    if (BestScore* best = ScoresOf(gameMode).Find(chapter))
        best->IsSynced = isSynced;
}

void ProgressPersistence::ResetHighScore() {
    _savegame.Normal.BestScore.Clear();
    _savegame.Hard.BestScore.Clear();
}

bool ProgressPersistence::HasFeatureUnlockedPopupBeenSeen(int chapter) const {
    return std::ranges::count(_savegame.FeatureUnlockedPopUpsSeen, chapter) > 0;
}

void ProgressPersistence::MarkNewFeatureAsSeen(int chapter) {
    // Keeps each chapter in the saved list at most once.
    if (!HasFeatureUnlockedPopupBeenSeen(chapter))
        _savegame.FeatureUnlockedPopUpsSeen.push_back(chapter);
}

BestScores& ProgressPersistence::ScoresOf(GameMode gameMode) {
    switch (gameMode) {
    case GameMode::Normal: return _savegame.Normal.BestScore;
    case GameMode::Hard: return _savegame.Hard.BestScore;
    case GameMode::Dungeon: return _savegame.BestScoreEvents;
    default: ThrowUnsupportedMode(gameMode);
    }
}

} // namespace brackwold
