#pragma once

#include "engine/canvas/canvas.h"

namespace brackwold {

class IPanelManagementService;

/// The dark sheet behind the top-most panel.
class PanelBackgroundFadeView final : public Canvas {
public:
    /// Both carry on from the opacity that has been reached.
    void Show();
    void Hide() { _isShown = false; }

private:
    void Update() override;

    /// Unscaled seconds.
    float _showDuration = 0.2f;
    float _hideDuration = 0.15f;
    bool _isShown = false;
    float _progress = 0;

    COMPONENT(PanelBackgroundFadeView, _showDuration, _hideDuration);
};

/// Dims all that lies under the top-most panel.
class PanelBackgroundFadeService final : public IInitializable {
public:
    void Initialize() override;

private:
    void Refresh();

    IDisposer& _disposer = Inject();
    IPanelManagementService& _panels = Inject();
    PanelBackgroundFadeView& _view = Inject();
};

} // namespace brackwold
