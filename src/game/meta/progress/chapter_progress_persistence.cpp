/*
 * Advances the chapter and keeps the top wave of the current chapter alone. Both ways of changing
 * the chapter end in SetChapter, which resets that wave.
 */
#include "game/meta/progress/chapter_progress_persistence.h"

#include "game/meta/chapters/area_config.h"

namespace brackwold {

void ChapterProgressPersistence::IncrementCurrentChapter() {
    const int completed = _currentChapter.Value();
    SetChapter(completed + 1);
    // Set only when a boundary is crossed: if chapters 4 and 5 lie in different areas, going from
    // 4 to 5 stores the area of 5.
    if (const AreaType area = _areas.GetAreaType(completed + 1); area != _areas.GetAreaType(completed))
        _newUnlockedArea = area;
}

void ChapterProgressPersistence::SetChapter(int chapter) {
    // Cleared first, so that subscribers to the chapter do not read the old chapter's wave.
    _savegame.HighestWave = 0;
    _currentChapter.Set(chapter);
}

void ChapterProgressPersistence::TrySetTopWave(int chapter, int waveNumber) {
    // With chapter 5 current, wave 12 of chapter 3 is ignored.
    if (chapter >= _currentChapter.Value())
        _savegame.HighestWave = std::max(_savegame.HighestWave, waveNumber);
}

bool ChapterProgressPersistence::IsOneTimeRewardCollectedInChapter(int chapter) const {
    return _savegame.OnTimeChapterRewardsCollected.GetValueOrDefault(chapter);
}

void ChapterProgressPersistence::SetOneTimeRewardCollectedInChapter(int chapter) {
    // Recorded before the event, so subscribers already find it collected.
    _savegame.OnTimeChapterRewardsCollected[chapter] = true;
    _oneTimeRewardsCollected.OnNext(chapter);
}

} // namespace brackwold
