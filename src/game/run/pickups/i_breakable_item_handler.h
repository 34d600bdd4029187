#pragma once

namespace brackwold {

class IPickUpItemView;
enum class BreakableItemType;

/// Applies what a broken crystal held.
class IBreakableItemHandler {
public:
    virtual ~IBreakableItemHandler() = default;

    /// True for the dragon's breath, which has no flight.
    virtual bool IsAppliedOnContact(const IPickUpItemView& view) const = 0;
    virtual void PickUpItem(IPickUpItemView& view) = 0;
};

class ICheatBreakableItemHandler {
public:
    virtual ~ICheatBreakableItemHandler() = default;

    /// As if the hero had collected one on the spot. Throws for the lucky wheel's kinds.
    virtual void ActivateBreakable(BreakableItemType type) = 0;
};

} // namespace brackwold
