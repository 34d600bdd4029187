#pragma once

namespace brackwold {

class IPickUpItemView;
class Node;

/// Flies items to whoever collects them.
class IPickUpItemHandler {
public:
    virtual ~IPickUpItemHandler() = default;

    /// Does nothing for an item that is being collected already, or cannot be yet.
    virtual void PickUpItem(IPickUpItemView& view, Node& target) = 0;
};

} // namespace brackwold
