#pragma once

#include "base/math/color.h"

namespace brackwold {

/// Tints all enemies at once, those that come later too, until it is cleared or the run ends.
class IEnemyColorOverrideModel {
public:
    virtual ~IEnemyColorOverrideModel() = default;

    virtual void SetColorOverride(Color color) = 0;
    virtual void ClearColorOverride() = 0;
};

} // namespace brackwold
