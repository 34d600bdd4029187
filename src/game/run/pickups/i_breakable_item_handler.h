#pragma once

namespace brackwold {

class IPickUpItemView;

/// Applies what a broken crystal held.
class IBreakableItemHandler {
public:
    virtual ~IBreakableItemHandler() = default;

    /// True for the dragon's breath, which has no flight.
    virtual bool IsAppliedOnContact(const IPickUpItemView& view) const = 0;
    virtual void PickUpItem(IPickUpItemView& view) = 0;
};

} // namespace brackwold
