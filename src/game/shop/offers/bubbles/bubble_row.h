#pragma once

#include "game/shop/offers/bubbles/bubble_details.h"

#include <cstddef>
#include <vector>

namespace brackwold {

class BubbleView;
class IBubbleHelper;
class IDisposer;
class IMoreBubblesPanel;

/// Fills a row of the main screen's bubble views, first to last, and hides the views left over. When there are more
/// bubbles than `room` views, the last view that it fills holds the rest: it says how many, shows their dot or free
/// marker, and opens them on the panel of more bubbles. Returns the views filled with a bubble of their own, in order.
/// What it follows ends with `shown`.
std::vector<BubbleView*> FillBubbleRow(const std::vector<BubbleDetails>& details, const std::vector<BubbleView*>& views,
                                       std::size_t room, IBubbleHelper& helper, IMoreBubblesPanel& more,
                                       IDisposer& shown);

} // namespace brackwold
