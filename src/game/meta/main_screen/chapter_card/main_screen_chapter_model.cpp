/*
 * Turns saved progress and the last run into the main screen's chapter selection. Every move ends
 * in Select, which stores the selection and derives the arrow and hard flags from it. The other
 * mode's position waits in _otherMode. Most lookups follow the selected mode and chapter, while
 * ClaimUnclaimedRewards goes through both modes.
 */
#include "game/meta/main_screen/chapter_card/main_screen_chapter_model.h"

#include "game/economy/i_transaction_processor.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/chapters/chapter_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/level/i_level_state_model.h"

namespace brackwold {

MainScreenChapterModel::MainScreenChapterModel() {
    const ILevelStateModel& lastRun = Inject();
    const bool wasHard = lastRun.GameMode() == GameMode::Hard;
    const bool wasChapter = wasHard || lastRun.GameMode() == GameMode::Normal;
    const int chapter = wasChapter ? lastRun.SelectedChapter() : HighestUnlockedIn(GameMode::Normal);
    const GameMode other = wasHard ? GameMode::Normal : GameMode::Hard;
    // The mode not started in waits at its own highest unlocked chapter: after a hard run with 6
    // normal chapters unlocked, that is Normal 6.
    _otherMode = {other, HighestUnlockedIn(other)};
    Select({wasHard ? GameMode::Hard : GameMode::Normal, std::clamp(chapter, 1, _areas.LastChapter())});
}

void MainScreenChapterModel::Prev() {
    if (Chapter() > 1)
        Select({Mode(), Chapter() - 1});
}

void MainScreenChapterModel::SwitchMode() {
    // Swaps the two positions: from Normal 7 with Hard 3 waiting, Hard 3 is selected and Normal 7
    // waits.
    Select(std::exchange(_otherMode, _selected.Value()));
}

void MainScreenChapterModel::SetMode(GameMode mode) {
    if (mode != Mode())
        SwitchMode();
}

int MainScreenChapterModel::GetHighestCompletedChapter(GameMode mode) const {
    // CurrentChapter is the first one not completed: at 4, chapters 1 to 3 are done, and at 1 the
    // result is 0.
    return _progress.TryGetChapterProgress(mode)->CurrentChapter().Value() - 1;
}

bool MainScreenChapterModel::IsLastChapter() const {
    return Chapter() == _areas.LastChapter();
}

const ChapterData& MainScreenChapterModel::GetSelectedChapterData() const {
    return _chapters.GetChapterData(Chapter(), Mode());
}

IChapterProgressPersistence& MainScreenChapterModel::GetSelectedChapterProgress() const {
    return *_progress.TryGetChapterProgress(Mode());
}

int MainScreenChapterModel::GetAreaSelectionChapter(const AreaData& area) const {
    const int highest = HighestUnlockedChapter();
    // The area that holds the highest unlocked chapter opens there, another area at its first
    // chapter.
    return _areas.GetAreaType(highest) == area.Type
               ? highest
               : _areas.GetGlobalChapterNumberFromChapterNumberInArea(area.Type, 1);
}

const ItemList& MainScreenChapterModel::ChapterPayout() const {
    return GetSelectedChapterData().OneTimeRewards;
}

bool MainScreenChapterModel::IsClaimed() const {
    return GetSelectedChapterProgress().IsOneTimeRewardCollectedInChapter(Chapter());
}

void MainScreenChapterModel::ClaimUnclaimedRewards() {
    for (const GameMode mode : {GameMode::Normal, GameMode::Hard}) {
        IChapterProgressPersistence& progress = *_progress.TryGetChapterProgress(mode);
        const int completed = GetHighestCompletedChapter(mode);
        for (int chapter = 1; chapter <= completed; ++chapter) {
            if (progress.IsOneTimeRewardCollectedInChapter(chapter))
                continue;
            const ItemList& rewards = _chapters.GetChapterData(chapter, mode).OneTimeRewards;
            _transactions.Process(TransactionData::ChapterOneTimeReward(rewards));
            // Marked right after the payment, so that a repeated call skips this chapter.
            progress.SetOneTimeRewardCollectedInChapter(chapter);
        }
    }
}

int MainScreenChapterModel::HighestUnlockedIn(GameMode mode) const {
    // With 5 normal and 8 hard chapters unlocked, Hard gives 5. For Normal both sides are the
    // same.
    return std::min(_progress.GetHighestUnlockedChapter(GameMode::Normal), _progress.GetHighestUnlockedChapter(mode));
}

void MainScreenChapterModel::Select(ChapterSelection selection) {
    // Has to come first: Chapter, Mode and the lookups below read the stored selection.
    _selected.Set(selection);
    _prevEnabled.Set(Chapter() > 1);
    _nextEnabled.Set(Chapter() < HighestUnlockedChapter());
    _showHardIndication.Set(GetSelectedChapterData().IsHard);
}

} // namespace brackwold
