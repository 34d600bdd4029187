/*
 * Declares the stateless bubble set-up, which returns the view it was given.
 */
#pragma once

#include "game/shop/offers/bubbles/i_bubble_helper.h"

namespace brackwold {

class BubbleHelper final : public IBubbleHelper {
public:
    BubbleView& SetupBubble(const BubbleDetails& details, BubbleView& view, IDisposer& disposer) override;
};

} // namespace brackwold
