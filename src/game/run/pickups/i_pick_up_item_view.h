#pragma once

#include "base/records/named_enum.h"

namespace brackwold {

class Collider;
class Node;

NAMED_ENUM(PickUpItemType, EnemyDrop, Breakable);

/// A component that the hero can collect. The hero finds it on the node of its pick-up collider, or above that.
class IPickUpItemView {
public:
    virtual ~IPickUpItemView() = default;

    virtual brackwold::PickUpItemType PickUpItemType() const = 0;
    /// While it is disabled, the item cannot be collected.
    virtual Collider& PickUpCollider() const = 0;
    virtual Node& Transform() const = 0;
    virtual void SetPickedUpState(bool isPickedUp) = 0;
};

} // namespace brackwold
