/*
 * Finds the carousel's items and pages by game mode and fades the islands' banners as the scroller
 * moves. Lookups search the node's children on each call, so no list has to be kept in step with
 * the scene.
 */
#include "game/meta/main_screen/event_carousel/main_screen_event_carousel_view.h"

#include "engine/scene/node.h"
#include "game/meta/main_screen/event_carousel/event_island_view.h"

#include <algorithm>
#include <cmath>

namespace brackwold {

// The island gets its own copy of the flag, which decides whether a tap opens its panel or scrolls
// to it.
void EventCarouselItemView::SetIsCentered(bool isCentered) {
    CarouselItemViewBase::SetIsCentered(isCentered);
    _islandView->SetIsCentered(isCentered);
}

std::vector<EventCarouselItemView*> MainScreenEventCarouselView::Items() const {
    return GetNode().GetAllInChildren<EventCarouselItemView>();
}

EventCarouselItemView* MainScreenEventCarouselView::GetItemForGameMode(GameMode mode) const {
    const std::vector<EventCarouselItemView*> items = Items();
    const auto found = std::ranges::find_if(items, [mode](const auto* item) { return item->GameMode() == mode; });
    return found == items.end() ? nullptr : *found;
}

EventIslandView& MainScreenEventCarouselView::GetIslandForGameMode(GameMode mode) const {
    if (EventCarouselItemView* item = GetItemForGameMode(mode))
        return item->IslandView();
    throw std::out_of_range(fmt::format("The carousel has no island for {}", mode));
}

int MainScreenEventCarouselView::GetPageNumberForGameMode(GameMode mode) const {
    const std::vector<Widget*> pages = Pages();
    const EventCarouselItemView* item = GetItemForGameMode(mode);
    // Pages leaves out hidden islands, so an item can exist and still yield -1. Numbers shift when
    // an earlier island is shown or hidden, so they should not be stored.
    const auto found = std::ranges::find(pages, static_cast<const Widget*>(item));
    return !item || found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

void AdjustOpacityInEventIslandBanners::Awake() {
    _scroller->OnScrolled().Subscribe([this] { Adjust(); }).AddTo(Lifetime());
}

void AdjustOpacityInEventIslandBanners::Adjust() {
    const std::vector<Widget*> pages = _scroller->Pages();
    for (int page = 0; page < std::ssize(pages); ++page) {
        Node& node = pages[static_cast<std::size_t>(page)]->GetNode();
        ICarouselItemViewAlphaSeter* setter = node.GetInChildren<EventIslandView>();
        if (!setter)
            continue;
        // The distance is signed, hence the absolute value. A centred page gets 1, one at -0.25
        // gets 0.75, and one a full page or more away gets 0.
        setter->SetFrontAlpha(std::clamp(1 - std::abs(_scroller->PageDistance(page)), 0.0f, 1.0f));
    }
}

} // namespace brackwold
