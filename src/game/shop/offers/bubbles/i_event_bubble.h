#pragma once

#include "base/reactive/observable.h"
#include "game/shop/offers/bubbles/bubble_details.h"

#include <optional>

namespace brackwold {

/// A timed feature's bubble on the main screen. Bind one in the main-screen scope
/// (`BindInterfacesAsSingleTo<WheelBubble, IEventBubble>()`); the row takes them all, puts them before the offers
/// and asks again whenever one says that it changed.
class IEventBubble {
public:
    virtual ~IEventBubble() = default;

    /// None while the feature has nothing to show.
    virtual std::optional<BubbleDetails> Bubble() = 0;
    virtual Observable<Unit> OnChanged() const = 0;
};

} // namespace brackwold
