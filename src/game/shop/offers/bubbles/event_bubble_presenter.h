#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/shop/offers/bubbles/queued_refill.h"

#include <vector>

namespace brackwold {

class BubbleView;
class IBubbleHelper;
class IEventBubble;
class IMoreBubblesPanel;

/// The views of the main screen's row of event bubbles, first to last.
struct EventBubbleRow {
    std::vector<BubbleView*> Views;
};

/// The main screen's second row of bubbles, beside the offers': one for each running event that has one, in the order
/// their features were installed; when more run than it has room for, its last bubble opens the rest. Changes within a
/// frame make one refill, in the next.
class EventBubblePresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void Refill();

    std::vector<IEventBubble*> _bubbles = InjectAll();
    IBubbleHelper& _helper = Inject();
    IMoreBubblesPanel& _moreBubbles = Inject();
    IDisposer& _lifetime = Inject();
    TransientDisposer _shown{_lifetime};
    QueuedRefill _queuedRefill{_lifetime, [this] { Refill(); }};
    const EventBubbleRow& _row = Inject();
    const std::vector<BubbleView*>& _views = _row.Views;
};

} // namespace brackwold
