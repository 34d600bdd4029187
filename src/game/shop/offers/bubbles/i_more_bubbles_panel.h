#pragma once

#include "game/shop/offers/bubbles/bubble_details.h"

#include <vector>

namespace brackwold {

/// The panel behind the last bubble of a full row on the main screen, which holds the bubbles that the row has no
/// room for, so that every running event and offer has a way in at any count.
class IMoreBubblesPanel {
public:
    virtual ~IMoreBubblesPanel() = default;

    virtual void Show(std::vector<BubbleDetails> details) = 0;
    /// A row that was filled again hands over what it now leaves out; the panel follows it while it is open, and
    /// closes once there is nothing left to show.
    virtual void Refresh(const std::vector<BubbleDetails>& details) = 0;
};

} // namespace brackwold
