/*
 * Holds the chapter selection and offers it as reactive values. Mode and Chapter read it from
 * _selected; Next, Prev, SetLevel and the mode switches go through the private Select, which keeps
 * the flags in step. The limits differ between the moves: Prev checks its own, SetLevel caps the
 * number, and Next leaves the check to its caller.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"

namespace brackwold {

class ChapterConfig;
class IProgressPersistence;
class ITransactionProcessor;
struct AreaConfig;

/// It starts on the chapter of the last run, or after an event on the highest normal one.
class MainScreenChapterModel final : public IMainScreenChapterModel {
public:
    MainScreenChapterModel();

    const ReactiveProperty<ChapterSelection>& SelectedChapter() const override { return _selected; }
    const ReactiveProperty<bool>& PrevEnabled() const override { return _prevEnabled; }
    const ReactiveProperty<bool>& NextEnabled() const override { return _nextEnabled; }
    const ReactiveProperty<bool>& ShowHardIndication() const override { return _showHardIndication; }
    void Next() override { Select({Mode(), Chapter() + 1}); }
    void Prev() override;
    // With 6 chapters unlocked in this mode, SetLevel(9) selects 6. There is no lower limit, so
    // level has to be at least 1.
    void SetLevel(int level) override { Select({Mode(), std::min(level, HighestUnlockedChapter())}); }
    void SwitchMode() override;
    void SetMode(GameMode mode) override;

    int HighestUnlockedChapter() const override { return HighestUnlockedIn(Mode()); }
    int GetHighestCompletedChapter(GameMode mode) const override;
    bool IsLastChapter() const override;
    const ChapterData& GetSelectedChapterData() const override;
    IChapterProgressPersistence& GetSelectedChapterProgress() const override;
    int GetAreaSelectionChapter(const AreaData& area) const override;
    const ItemList& ChapterPayout() const override;
    bool IsClaimed() const override;
    void ClaimUnclaimedRewards() override;

private:
    GameMode Mode() const { return _selected.Value().Mode; }
    int Chapter() const { return _selected.Value().Chapter; }
    int HighestUnlockedIn(GameMode mode) const;
    void Select(ChapterSelection selection);

    const AreaConfig& _areas = Inject();
    const ChapterConfig& _chapters = Inject();
    IProgressPersistence& _progress = Inject();
    ITransactionProcessor& _transactions = Inject();
    // Holds chapter 0 until the constructor's Select, so the constructor cannot use Mode or
    // Chapter before that.
    ReactiveProperty<ChapterSelection> _selected;
    // This flag and the two below tell what held at the last Select.
    ReactiveProperty<bool> _prevEnabled;
    ReactiveProperty<bool> _nextEnabled;
    ReactiveProperty<bool> _showHardIndication;
    /// Where SwitchMode leads.
    ChapterSelection _otherMode;
};

} // namespace brackwold
