#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"
#include "game/run/game_mode.h"

namespace brackwold {

class IChapterProgressPersistence;
struct AreaData;
struct ChapterData;

struct ChapterSelection {
    /// Normal or Hard.
    GameMode Mode = GameMode::Normal;
    int Chapter = 0;

    bool operator==(const ChapterSelection&) const = default;
};

/// The chapter that the main screen shows and would start. Each mode remembers where it was left.
class IMainScreenChapterModel {
public:
    virtual ~IMainScreenChapterModel() = default;

    virtual const ReactiveProperty<ChapterSelection>& SelectedChapter() const = 0;
    virtual const ReactiveProperty<bool>& PrevEnabled() const = 0;
    virtual const ReactiveProperty<bool>& NextEnabled() const = 0;
    virtual const ReactiveProperty<bool>& ShowHardIndication() const = 0;
    /// The caller checks NextEnabled.
    virtual void Next() = 0;
    virtual void Prev() = 0;
    /// No further than the highest unlocked chapter.
    virtual void SetLevel(int level) = 0;
    virtual void SwitchMode() = 0;
    virtual void SetMode(GameMode mode) = 0;

    /// In the selected mode. Hard chapters never run ahead of the normal ones.
    virtual int HighestUnlockedChapter() const = 0;
    virtual int GetHighestCompletedChapter(GameMode mode) const = 0;
    virtual bool IsLastChapter() const = 0;
    bool IsCurrentChapter() const { return SelectedChapter().Value().Chapter == HighestUnlockedChapter(); }
    bool CanPlaySelected() const { return SelectedChapter().Value().Chapter <= HighestUnlockedChapter(); }
    virtual const ChapterData& GetSelectedChapterData() const = 0;
    virtual IChapterProgressPersistence& GetSelectedChapterProgress() const = 0;
    /// The chapter to show when the player picks that area.
    virtual int GetAreaSelectionChapter(const AreaData& area) const = 0;

    /// The selected chapter's one-time reward, and whether it has been collected.
    virtual const ItemList& ChapterPayout() const = 0;
    virtual bool IsClaimed() const = 0;
    /// Pays the one-time rewards that were earned and never paid, as when the game was closed over a victory.
    virtual void ClaimUnclaimedRewards() = 0;
};

} // namespace brackwold
