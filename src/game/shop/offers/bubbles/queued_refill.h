#pragma once

#include "base/lifetime/disposer.h"

#include <functional>

namespace brackwold {

/// The refill of a row of bubbles: asked for any number of times within a frame, it runs once, in the next. Nothing
/// runs once the lifetime has ended.
class QueuedRefill {
public:
    QueuedRefill(IDisposer& lifetime, std::function<void()> refill) : _refill(std::move(refill)), _pending(lifetime) {}

    void Queue();

private:
    std::function<void()> _refill;
    TransientDisposer _pending;
    bool _queued = false;
};

} // namespace brackwold
