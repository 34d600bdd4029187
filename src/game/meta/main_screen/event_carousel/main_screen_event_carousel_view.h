#pragma once

#include "engine/canvas/page_scroller.h"
#include "engine/render/sprite_ref.h"
#include "game/run/game_mode.h"

namespace brackwold {

class EventIslandView;

/// A page of the carousel: one mode's island.
class EventCarouselItemView final : public Widget {
public:
    brackwold::GameMode GameMode() const { return _gameMode; }
    EventIslandView& IslandView() const { return *_islandView; }
    bool IsCentered() const;
    void SetIsCentered(bool isCentered);

private:
    brackwold::GameMode _gameMode = brackwold::GameMode::Dungeon;
    EventIslandView* _islandView = nullptr;

    COMPONENT(EventCarouselItemView, _gameMode, _islandView);
};

/// The main screen's islands of the timed modes, on a scroller that rests with one in the middle. An island that is
/// hidden is no page.
class MainScreenEventCarouselView final : public PageScroller {
public:
    /// Null when no item has the mode.
    EventCarouselItemView* GetItemForGameMode(GameMode mode) const;
    /// Throws when no item has the mode.
    EventIslandView& GetIslandForGameMode(GameMode mode) const;
    /// Its place among the pages that show; -1 when it is hidden.
    int GetPageNumberForGameMode(GameMode mode) const;
    /// An index without a page is ignored.
    void TogglePanelIsCentered(int index, bool isCentered);
    const SpriteRef& RunestoneAdventureSprite() const { return _runestoneAdventureSprite; }
    bool Visible() const { return IsActive(); }
    void SetVisible(bool visible) { SetActive(visible); }

protected:
    void Awake() override;

private:
    std::vector<EventCarouselItemView*> Items() const;

    SpriteRef _runestoneAdventureSprite;

    COMPONENT(MainScreenEventCarouselView, _runestoneAdventureSprite);
};

/// Fades each island's front banner in as it nears the middle, and its small banner out.
class AdjustOpacityInEventIslandBanners final : public Component {
protected:
    void Awake() override;

private:
    void Adjust();

    PageScroller* _scroller = nullptr;

    COMPONENT(AdjustOpacityInEventIslandBanners, _scroller);
};

} // namespace brackwold
