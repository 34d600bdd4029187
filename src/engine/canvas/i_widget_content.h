#pragma once

#include "base/math/vec2.h"

#include <limits>

namespace brackwold {

/// The width offered to content that may be as wide as it likes.
inline constexpr float UnlimitedWidth = std::numeric_limits<float>::infinity();

/// A component that shows something of a natural size in the Widget on its node. It calls
/// Widget::InvalidateLayout whenever its answer may have changed.
class IWidgetContent {
public:
    virtual ~IWidgetContent() = default;

    /// The size that it would like, without the widget's padding, when it may be no wider than maxWidth.
    virtual Vec2 MeasureContent(float maxWidth) = 0;
};

} // namespace brackwold
