#pragma once

#include "engine/scene/component.h"

namespace brackwold {

/// Something on the field that weapons can break open.
class BreakableItemView : public Component {
public:
    /// Takes one hit point, if it has any left.
    virtual void Hit() = 0;
};

} // namespace brackwold
