/*
 * Runs a panel's opening and closing as coroutines that take turns. Each request draws a rising
 * number, and the last one of each kind is kept, so that a request that has waited can tell
 * whether the opposite was asked for later. The view is built at the first opening and then
 * reused. Each stage is announced to the panel service, which decides what counts as open.
 */
#include "game/ui/panels/panel_presenter.h"

#include "base/log/log.h"
#include "game/ui/blockers/i_raycast_blocker_service.h"
#include "game/ui/panels/panel_view.h"

namespace brackwold {

void PanelPresenterBase::Setup() {
    _panelService.Register(*this, _presenterLifetime);
}

void PanelPresenterBase::Dispose() {
    // Reads _builtView and not BaseView, which would build a view only to hide it.
    if (_builtView)
        _builtView->SetVisible(false);
}

Task<> PanelPresenterBase::CloseWhenOpenedAsync() {
    if (!_opening.IsCompleted()) {
        const int request = ++_requests;
        _lastCloseRequest = request;
        // A copy, as another opening may replace _opening during the wait.
        const Task<> opening = _opening;
        try {
            co_await opening;
        } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the opening's caller hears of its failure
            // The close still goes ahead.
        }
        // If this close drew 2 and an open then drew 3, the panel stays open, even though that
        // open was itself dropped.
        if (_lastOpenRequest > request)
            co_return;
    }
    co_await CloseAsync();
}

Task<> PanelPresenterBase::OpenAsync() {
    Task<> opening = RunOpening();
    if (!opening.IsCompleted())
        _opening = opening;
    return opening;
}

Task<> PanelPresenterBase::RunOpening() {
    const int request = ++_requests;
    _lastOpenRequest = request;
    if (_isAnimating && (!_isClosing || !co_await AwaitTurn(request, true)))
        co_return;
    if (IsOpen())
        co_return;

    PanelView& view = BaseView();
    _animationEnded = {};
    // A copy, because a request that starts once the animation is over replaces _animationEnded
    // before this method has finished.
    const TaskCompletionSource<> ended = _animationEnded;
    try {
        {
            // The inner scope ends the animation and lifts the input block before Opened is
            // announced, and also when a step throws.
            const SerialDisposable animation(BeginAnimation(false));
            _openCycle.Clear();
            OnBeforeOpen();
            const Tween show = view.Show();
            _panelService.Announce(PanelStage::BeforeOpen, view);
            co_await show;
        }
        // The service may have cleared its books during the animation; the view must then be
        // closed too. Read before the announcement, whose listeners may change the answer.
        const bool wasClosedMeanwhile = !IsOpen();
        _panelService.Announce(PanelStage::Opened, view);
        if (wasClosedMeanwhile)
            Close();
    } catch (...) {
        // Without this, requests held in AwaitTurn would wait forever after a failure.
        ended.TrySetResult();
        throw;
    }
    ended.TrySetResult();
}

Task<> PanelPresenterBase::CloseAsync() {
    const int request = ++_requests;
    _lastCloseRequest = request;
    // Dropped, a close during the opening would leave the panel up although its caller goes on as if it had closed.
    if (_isAnimating && (_isClosing || !co_await AwaitTurn(request, false)))
        co_return;
    // Asks the view and not IsOpen: CloseAllPanels empties the books first, and the panel must
    // still be hidden.
    if (!_builtView || !_builtView->Visible())
        co_return;

    PanelView& view = *_builtView;
    _animationEnded = {};
    const TaskCompletionSource<> ended = _animationEnded;
    try {
        {
            const SerialDisposable animation(BeginAnimation(true));
            _panelService.Announce(PanelStage::BeforeClose, view);
            co_await view.Hide();
            _openCycle.Clear();
            RunGuarded("Closing a panel", [this] { OnBeforeClose(); });
        }
        // The animation is over by now, so a listener that opens this panel again need not wait
        // for a turn.
        _panelService.Announce(PanelStage::Closed, view);
    } catch (...) {
        ended.TrySetResult();
        throw;
    }
    ended.TrySetResult();
}

Task<bool> PanelPresenterBase::AwaitTurn(int request, bool opens) {
    co_await _animationEnded.GetTask();
    const int opposite = opens ? _lastCloseRequest : _lastOpenRequest;
    co_return !_isAnimating && opposite < request;
}

PanelView& PanelPresenterBase::BaseView() {
    if (_builtView)
        return *_builtView;

    PanelView& view = ResolveView();
    // Stored before InitializeView runs, which may call BaseView again.
    _builtView = view;
    view.SetVisible(false);
    const auto closeOn = [&](const ReactiveButton* button, bool (PanelView::*isAllowed)() const) {
        if (!button)
            return;
        // The view is asked at each click, so its answer may change after the wiring.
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

Disposable PanelPresenterBase::BeginAnimation(bool closes) {
    _isAnimating = true;
    _isClosing = closes;
    // Keeping the id lets this remove its own block and leave those of others.
    return Disposable::Create([this, blockerId = _inputBlocker.Block(false)] {
        _isAnimating = false;
        _inputBlocker.Remove(blockerId);
    });
}

} // namespace brackwold
