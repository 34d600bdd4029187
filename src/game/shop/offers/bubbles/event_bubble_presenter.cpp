/*
 * Gathers the bubbles that the features have to show now and fills the row with them. A change
 * only queues a refill; Initialize makes the first one itself.
 */
#include "game/shop/offers/bubbles/event_bubble_presenter.h"

#include "game/shop/offers/bubbles/bubble_row.h"
#include "game/shop/offers/bubbles/i_bubble_helper.h"
#include "game/shop/offers/bubbles/i_event_bubble.h"
#include "game/ui/widgets/offer_bubble_view.h"

namespace brackwold {

void EventBubblePresenter::Initialize() {
    for (IEventBubble* bubble : _bubbles)
        bubble->OnChanged().Subscribe([this] { _queuedRefill.Queue(); }).AddTo(_lifetime);
    Refill();
}

void EventBubblePresenter::Refill() {
    // Cleared first, so that nothing from the last fill still writes to the views.
    _shown.Clear();
    std::vector<BubbleDetails> details;
    for (IEventBubble* bubble : _bubbles)
        if (auto shown = bubble->Bubble())
            details.push_back(std::move(*shown));
    FillBubbleRow(details, _views, _views.size(), _helper, _moreBubbles, _shown);
}

} // namespace brackwold
