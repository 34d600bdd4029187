/*
 * A flag folds repeated requests into one frame timer.
 */
#include "game/shop/offers/bubbles/queued_refill.h"

#include "base/reactive/frame_streams.h"

namespace brackwold {

void QueuedRefill::Queue() {
    if (_queued)
        return;
    _queued = true;
    FrameTimer(1)
        .Subscribe([this] {
            // Lowered before the refill, so that a request made during it queues another.
            _queued = false;
            _refill();
        })
        .AddTo(_pending);
}

} // namespace brackwold
