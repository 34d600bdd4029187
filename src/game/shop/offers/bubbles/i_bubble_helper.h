#pragma once

namespace brackwold {

class BubbleView;
class IDisposer;
struct BubbleDetails;

/// Binds what a bubble shows to a bubble's view.
class IBubbleHelper {
public:
    virtual ~IBubbleHelper() = default;

    /// Everything it follows ends with the disposer.
    virtual BubbleView& SetupBubble(const BubbleDetails& details, BubbleView& view, IDisposer& disposer) = 0;
};

} // namespace brackwold
