/*
 * Keeps one sheet right beneath the top-most panel, and fades it out when no panel is left.
 */
#include "game/ui/panels/panel_background_fade.h"

#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/panels/panel_view.h"

#include <numbers>

namespace brackwold {

void PanelBackgroundFadeView::Show() {
    _isShown = true;
    SetActive(true);
}

void PanelBackgroundFadeView::Update() {
    // Hiding divides by a negative duration, so progress runs back: with 0.15, a frame of 0.015
    // seconds takes off 0.1.
    _progress = Clamp01(_progress + UnscaledDeltaTime() / (_isShown ? _showDuration : -_hideDuration));
    SetAlpha(std::sin(_progress * std::numbers::pi_v<float> / 2));
    if (!_isShown && _progress <= 0)
        SetActive(false);
}

void PanelBackgroundFadeService::Initialize() {
    _panels.OpenPanels().ObserveChanged().Subscribe([this] { Refresh(); }).AddTo(_disposer);
    Refresh();
}

void PanelBackgroundFadeService::Refresh() {
    const std::vector<PanelView*> open = _panels.OpenPanels().Entries().Values();
    if (open.empty())
        return _view.Hide();
    // Panels lie 10 apart, so under one at 20 the sheet gets 19, still above the panel at 10.
    _view.SetSortingOrder(open.back()->SortingOrder() - 1);
    _view.Show();
}

} // namespace brackwold
