/*
 * Tracks one mode's chapters on top of a ChapterProgress record that it does not own.
 * ProgressPersistence makes one tracker for normal and one for hard, so the two never share a wave
 * or a reward.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/reactive/subject.h"
#include "game/meta/progress/i_progress_persistence.h"

namespace brackwold {

struct AreaConfig;

class ChapterProgressPersistence final : public IChapterProgressPersistence {
public:
    explicit ChapterProgressPersistence(ChapterProgress& savegame) : _savegame(savegame) {}

    const ReactiveProperty<int>& CurrentChapter() const override { return _currentChapter; }
    void IncrementCurrentChapter() override;
    void SetChapter(int chapter) override;

    int HighestWaveNumberCompleted() const override { return _savegame.HighestWave; }
    void TrySetTopWave(int chapter, int waveNumber) override;

    bool IsOneTimeRewardCollectedInChapter(int chapter) const override;
    void SetOneTimeRewardCollectedInChapter(int chapter) override;
    Observable<int> OnOneTimeRewardsCollected() const override { return _oneTimeRewardsCollected; }

    std::optional<AreaType> NewUnlockedArea() const override { return _newUnlockedArea; }
    void ClearNewUnlockedArea() override { _newUnlockedArea.reset(); }

private:
    const AreaConfig& _areas = Inject();
    // A reference into the savegame: changes land there directly, and the record must outlive this
    // object.
    ChapterProgress& _savegame;
    // Has to stay below _savegame, because members are built in order of declaration and this
    // initializer reads it.
    ReactivePropertyWrapper<int> _currentChapter{_savegame.CurrentChapter};
    Subject<int> _oneTimeRewardsCollected;
    // Stays set until it is cleared or the next boundary replaces it. SetChapter does not touch
    // it.
    std::optional<AreaType> _newUnlockedArea;
};

} // namespace brackwold
