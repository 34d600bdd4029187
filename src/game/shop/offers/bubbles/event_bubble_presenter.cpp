#include "game/shop/offers/bubbles/event_bubble_presenter.h"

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
    _shown.Clear();
    std::size_t next = 0;
    for (BubbleView* view : _views)
        view->SetShowBubble(false);
    for (IEventBubble* bubble : _bubbles) {
        if (next == _views.size())
            break;
        if (const auto details = bubble->Bubble())
            _helper.SetupBubble(*details, *_views[next++], _shown);
    }
}

} // namespace brackwold
