/*
 * Pushes a level-up's place and its look into the panel's child nodes; neither setter keeps state,
 * so both can be called again at will, in either order.
 */
#include "game/run/pickups/level_up/power_up_selection_panel_view.h"

#include "game/ui/format/formatter.h"

namespace brackwold {

void PowerUpSelectionPanelView::SetAmount(int current, int total) {
    Amount->SetActive(total > 1);
    Amount->SetText(Formatter::XoutY(current, total));
}

void PowerUpSelectionPanelView::SetHard(bool isHard) {
    _bgPanel->SetColor(isHard ? Colors::HardModeTint : Colors::NormalModeTint);
    _imageHeader->SetSprite(SpriteRef(isHard ? "ui/ribbon_violet" : "ui/ribbon_red"));
    _hardIcon->SetActive(isHard);
}

} // namespace brackwold
