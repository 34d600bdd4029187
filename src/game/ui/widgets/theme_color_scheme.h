#pragma once

#include "base/math/color.h"
#include "engine/scene/component.h"

#include <vector>

namespace brackwold {

/// The colours of its node's widget, one for each theme: `<Label ThemeColors.colors="#ffffff #948ac4"/>`.
class ThemeColors final : public Component {
public:
    std::vector<Color> Colors;

    COMPONENT(ThemeColors, Colors);
};

namespace ThemeColorScheme {

/// Recolours all that has ThemeColors at or below the node. Throws if one of them lacks the theme.
void ApplyColor(const Node& root, int themeIndex);

} // namespace ThemeColorScheme

} // namespace brackwold
