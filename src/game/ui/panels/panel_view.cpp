/*
 * Runs a panel's showing and hiding through a single tween slot and keeps the switches for how it
 * closes. The look of both animations comes from the config entry that the view names.
 */
#include "game/ui/panels/panel_view.h"

#include "base/inject/container.h"
#include "base/log/log.h"
#include "game/ui/panels/panel_config.h"

namespace brackwold {

void PanelView::Awake() {
    Canvas::Awake();
    // A field does not bind into a nested template by itself, and that is where a dialog has its button.
    if (const Node* button = _closeButton ? nullptr : GetNode().Find("closeButton"))
        _closeButton = {button->Get<ReactiveButton>()};
}

void PanelView::SetCloseButtonVisible(bool visible) {
    if (_closeButton)
        _closeButton->SetVisible(visible);
}

// A missing button is only logged: the flag is stored all the same, and ClosesOnBack stays false
// without a button.
void PanelView::SetUseDefaultCloseBehaviour(bool closes) {
    if (closes && !_closeButton)
        LogError("CloseButton is not assigned");
    _useDefaultCloseBehaviour = closes;
}

void PanelView::SetRaycastBlockerAlsoClosePanel(bool closes) {
    if (closes && !_raycastBlockerCloseButton)
        LogError("RaycastBlockerCloseButton is not assigned");
    _raycastBlockerAlsoClosePanel = closes;
}

Tween PanelView::Show() {
    // Left running, a hide would reach its callback and make the view invisible again after this
    // call has shown it.
    _animation.Kill();
    SetVisible(true);
    return _animation = Config().CreateShowAnimation(*_panelRect, Width());
}

Tween PanelView::Hide() {
    _animation.Kill();
    return _animation =
               Config().CreateHideAnimation(*_panelRect, Width()).AppendCallback([this] { SetVisible(false); });
}

// Looked up at each call, so a name given to SetConfig counts from the next Show or Hide.
const PanelConfig& PanelView::Config() const {
    return GetNode().Scope().Resolve<const PanelConfigs>().GetValue(_config);
}

} // namespace brackwold
