#pragma once

namespace brackwold {

/// What a weapon sees of a crystal that it hits.
class IBreakableItem {
public:
    virtual ~IBreakableItem() = default;

    /// Takes one hit point, if it has any left.
    virtual void Hit() = 0;
};

} // namespace brackwold
