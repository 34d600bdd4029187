#pragma once

#include "base/tween/tween.h"
#include "engine/canvas/canvas.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

struct PanelConfig;

/// The base of every panel's view. Its template is `<ui.panel with="QuestsPanelView">`, or `ui.screen` for one that
/// fills the screen. The nearest node named "closeButton" closes it, also from inside `ui.dialog`.
class PanelView : public Canvas {
public:
    Widget& PanelRect() const { return *_panelRect; }
    /// Either may be null.
    ReactiveButton* CloseButton() const { return _closeButton; }
    ReactiveButton* RaycastBlockerCloseButton() const { return _raycastBlockerCloseButton; }
    void SetCloseButtonVisible(bool visible);

    bool IsFullScreen() const { return _isFullScreen; }
    /// False for a panel that demands an answer, whatever buttons it has.
    bool ClosesOnBack() const { return _closesOnBack && _useDefaultCloseBehaviour && _closeButton; }
    /// Off while something over the panel's own content, such as an overlay, answers back first.
    void SetClosesOnBack(bool closes) { _closesOnBack = closes; }
    bool UseDefaultCloseBehaviour() const { return _useDefaultCloseBehaviour; }
    void SetUseDefaultCloseBehaviour(bool closes);
    /// Whether a tap outside the panel closes it.
    bool RaycastBlockerAlsoClosePanel() const { return _raycastBlockerAlsoClosePanel; }
    void SetRaycastBlockerAlsoClosePanel(bool closes);

    bool Visible() const { return IsActive(); }
    void SetVisible(bool visible) { SetActive(visible); }
    /// Each ends the animation under way. The view stays visible until the hiding one is over.
    Tween Show();
    Tween Hide();
    /// Names an entry of config/ui/panel_animations.json.
    void SetConfig(const std::string& name) { _config = name; }

protected:
    /// A subclass that overrides this calls it first.
    void Awake() override;

private:
    const PanelConfig& Config() const;

    std::string _config = "Pop";
    Widget* _panelRect = nullptr;
    IfPresent<ReactiveButton> _closeButton;
    IfPresent<ReactiveButton> _raycastBlockerCloseButton;
    bool _useDefaultCloseBehaviour = true;
    bool _raycastBlockerAlsoClosePanel = false;
    bool _closesOnBack = true;
    bool _isFullScreen = false;
    Tween _animation;

    COMPONENT(PanelView, _config, _panelRect, _closeButton, _raycastBlockerCloseButton, _useDefaultCloseBehaviour,
              _raycastBlockerAlsoClosePanel, _closesOnBack, _isFullScreen);
};

} // namespace brackwold
