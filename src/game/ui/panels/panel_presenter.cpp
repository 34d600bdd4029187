#include "game/ui/panels/panel_presenter.h"

#include "base/log/log.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

void PanelPresenterBase::Setup() {
    _panelService.Register(*this, _presenterLifetime);
}

void PanelPresenterBase::Dispose() {
    if (_builtView)
        _builtView->SetVisible(false);
}

Task<> PanelPresenterBase::OpenAsync() {
    if (_isAnimating || IsOpen())
        co_return;

    PanelView& view = BaseView();
    {
        const SerialDisposable animation(BeginAnimation());
        _openCycle.Clear();
        OnBeforeOpen();
        const Tween show = view.Show();
        _panelService.Announce(PanelStage::BeforeOpen, view);
        co_await show;
    }
    const bool wasClosedMeanwhile = !IsOpen();
    _panelService.Announce(PanelStage::Opened, view);
    if (wasClosedMeanwhile)
        Close();
}

Task<> PanelPresenterBase::CloseAsync() {
    if (_isAnimating || !_builtView || !_builtView->Visible())
        co_return;

    PanelView& view = *_builtView;
    {
        const SerialDisposable animation(BeginAnimation());
        _panelService.Announce(PanelStage::BeforeClose, view);
        co_await view.Hide();
        _openCycle.Clear();
        RunGuarded("Closing a panel", [this] { OnBeforeClose(); });
    }
    _panelService.Announce(PanelStage::Closed, view);
}

PanelView& PanelPresenterBase::BaseView() {
    if (_builtView)
        return *_builtView;

    PanelView& view = ResolveView();
    _builtView = view;
    view.SetVisible(false);
    const auto closeOn = [&](const ReactiveButton* button, bool (PanelView::*isAllowed)() const) {
        if (!button)
            return;
        button->OnButtonClicked()
            .Filter([&view, isAllowed] { return (view.*isAllowed)(); })
            .Subscribe([this] { Close(); })
            .AddTo(_presenterLifetime);
    };
    closeOn(view.CloseButton(), &PanelView::UseDefaultCloseBehaviour);
    closeOn(view.RaycastBlockerCloseButton(), &PanelView::RaycastBlockerAlsoClosePanel);
    InitializeView();
    return view;
}

Disposable PanelPresenterBase::BeginAnimation() {
    _isAnimating = true;
    return Disposable::Create([this, blockerId = _inputBlocker.Block(false)] {
        _isAnimating = false;
        _inputBlocker.Remove(blockerId);
    });
}

} // namespace brackwold
