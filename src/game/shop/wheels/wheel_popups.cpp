/*
 * Lets the normal wheel and the draw open by themselves: each model decides whether its popup is
 * due, and the popup only opens the panel.
 */
#include "game/shop/wheels/wheel_popups.h"

#include "game/modes/lucky_wheel/i_lucky_wheel_normal.h"
#include "game/shop/wheels/draw/i_lucky_draw_model.h"
#include "game/ui/panels/i_panel_management_service.h"

namespace brackwold {

class LuckyDrawPanelView;
class LuckyWheelNormalPanelView;

bool LuckyWheelNormalPopup::ShouldShowPopup() const {
    return _model.ShouldShowPopup();
}

void LuckyWheelNormalPopup::ShowPopup() {
    _panels.Open<LuckyWheelNormalPanelView>();
}

std::string LuckyWheelNormalPopup::HeldFor() const {
    // The event's id as text, 12 giving "12", so the value changes when an event with another id
    // begins.
    return std::to_string(_model.Id());
}

bool LuckyDrawPopup::ShouldShowPopup() const {
    return _model.ShouldShowPopup();
}

void LuckyDrawPopup::ShowPopup() {
    _panels.Open<LuckyDrawPanelView>();
}

std::string LuckyDrawPopup::HeldFor() const {
    return std::to_string(_model.Id());
}

} // namespace brackwold
