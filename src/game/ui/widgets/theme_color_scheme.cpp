/*
 * Gives the widgets that carry ThemeColors, at or below a node, their colour for one theme.
 */
#include "game/ui/widgets/theme_color_scheme.h"

#include "engine/canvas/widget.h"

namespace brackwold {

void ThemeColorScheme::ApplyColor(const Node& root, int themeIndex) {
    for (const ThemeColors* element : root.GetAllInChildren<ThemeColors>())
        Widget::Of(element->GetNode()).SetColor(element->Colors.at(themeIndex));
}

} // namespace brackwold
