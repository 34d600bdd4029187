/*
 * Keeps the centred mark of a carousel's items in step with the page that rests in the middle.
 * Awake listens for page changes and moves the mark, while SetItemViewsAmount builds items from
 * the template and sets their marks itself.
 */
#include "game/ui/lists/carousel_view.h"

namespace brackwold {

void CarouselView::Awake() {
    PageScroller::Awake();
    OnPageCentered()
        .Subscribe([this](PageChange change) {
            // Off comes before on, so that a change to the same page leaves it marked.
            TogglePanelIsCentered(change.Previous, false);
            TogglePanelIsCentered(change.Centered, true);
        })
        .AddTo(Lifetime());
}

void CarouselView::SetItemViewsAmount(int amount) {
    while (std::ssize(_items) < amount)
        _items.push_back(&Content().GetNode().Instantiate(_itemViewTemplate).Require<CarouselItemViewBase>());
    // Surplus items are hidden, not destroyed, and serve again when the amount grows.
    for (int index = 0; index < std::ssize(_items); ++index) {
        _items[index]->SetActive(index < amount);
        _items[index]->SetIsCentered(index < amount && index == CenteredPage());
    }
}

void CarouselView::TogglePanelIsCentered(int index, bool isCentered) {
    const std::vector<Widget*> pages = Pages();
    if (index < 0 || index >= std::ssize(pages))
        return;
    if (auto* item = dynamic_cast<CarouselItemViewBase*>(pages[static_cast<std::size_t>(index)]))
        item->SetIsCentered(isCentered);
}

Observable<int> CarouselView::NewPanelCentered() const {
    return OnPageCentered().Map([](PageChange change) { return change.Centered; });
}

} // namespace brackwold
