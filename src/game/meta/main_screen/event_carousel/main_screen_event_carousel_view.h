#pragma once

#include "engine/render/sprite_ref.h"
#include "game/run/game_mode.h"
#include "game/ui/lists/carousel_view.h"

namespace brackwold {

class EventIslandView;

/// A page of the carousel: one mode's island.
class EventCarouselItemView final : public CarouselItemViewBase {
public:
    brackwold::GameMode GameMode() const { return _gameMode; }
    EventIslandView& IslandView() const { return *_islandView; }
    void SetIsCentered(bool isCentered) override;

private:
    brackwold::GameMode _gameMode = brackwold::GameMode::Dungeon;
    EventIslandView* _islandView = nullptr;

    COMPONENT(EventCarouselItemView, _gameMode, _islandView);
};

/// The main screen's islands of the timed modes, written in its template, on a scroller that rests with one in the
/// middle. An island that is hidden is no page.
class MainScreenEventCarouselView final : public CarouselView {
public:
    /// Null when no item has the mode.
    EventCarouselItemView* GetItemForGameMode(GameMode mode) const;
    /// Throws when no item has the mode.
    EventIslandView& GetIslandForGameMode(GameMode mode) const;
    /// Its place among the pages that show; -1 when it is hidden.
    int GetPageNumberForGameMode(GameMode mode) const;
    const SpriteRef& RunestoneAdventureSprite() const { return _runestoneAdventureSprite; }
    bool Visible() const { return IsActive(); }
    void SetVisible(bool visible) { SetActive(visible); }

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
