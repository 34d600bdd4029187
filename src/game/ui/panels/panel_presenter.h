#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/handle.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "game/ui/panels/i_panel_presenter.h"

namespace brackwold {

class IRaycastBlockerService;

/// All of PanelPresenter that does not depend on the class of its view.
///
/// Input is blocked during both animations. A close asked for while the panel opens is held, and carried out once it
/// has opened: through Close or the panel service, after the steps that the presenter's own OpenAsync takes as the
/// animation ends, and before its own CloseAsync, so that the closing undoes them. An open asked for while the panel
/// closes waits likewise for the close to end. The later of two opposite requests wins. Any other request that arrives
/// during an animation is dropped.
class PanelPresenterBase : public IPanelPresenter,
                           public ISetup,
                           public IInitializable,
                           public IDisposable,
                           public TaskOwner {
public:
    void Open() override { OpenAsync().Forget(); }
    void Close() override { CloseWhenOpenedAsync().Forget(); }
    Task<> CloseWhenOpenedAsync() final;
    virtual Task<> OpenAsync();
    virtual Task<> CloseAsync();
    bool IsAnimating() const final { return _isAnimating; }
    bool IsOpen() const { return _panelService.OpenPanels().ContainsKey(ViewType()); }

    void Setup() final;
    /// When the scope starts: listen to triggers and models here, and leave the view unbuilt.
    void Initialize() override {}
    void Dispose() override;

protected:
    /// Once, when the view has been built: wire its buttons here.
    virtual void InitializeView() {}
    /// Before each opening: fill the view here.
    virtual void OnBeforeOpen() {}
    /// After each hiding animation, just before the panel counts as closed.
    virtual void OnBeforeClose() {}

    IDisposer& Lifetime() const { return _presenterLifetime; }
    /// Ends when the panel has closed.
    ITransientDisposer& OpenDisposer() { return _openCycle; }
    IPanelManagementService& Panels() const { return _panelService; }
    IRaycastBlockerService& Blocker() const { return _inputBlocker; }
    /// Builds the view on first use.
    PanelView& BaseView();

private:
    virtual PanelView& ResolveView() = 0;

    Task<> RunOpening();
    /// Marks the panel as animating and blocks input, until the result is disposed.
    Disposable BeginAnimation(bool closes);
    /// Waits for the animation under way to end. False when a later request asked the opposite, or another animation
    /// began first: then this request is dropped.
    Task<bool> AwaitTurn(int request, bool opens);

    IDisposer& _presenterLifetime = Inject();
    IPanelManagementService& _panelService = Inject();
    IRaycastBlockerService& _inputBlocker = Inject();
    TransientDisposer _openCycle{_presenterLifetime};
    Handle<PanelView> _builtView;
    bool _isAnimating = false;
    bool _isClosing = false;
    /// Ends with the animation under way, however it ends, and lets the requests held during it go on.
    TaskCompletionSource<> _animationEnded;
    /// The base's part of the last opening that did not end at once. A presenter's own OpenAsync awaits it first, and
    /// so goes on first when it ends.
    Task<> _opening = CompletedTask();
    int _requests = 0;
    int _lastOpenRequest = 0;
    int _lastCloseRequest = 0;
};

/// The base of every panel's presenter. Bind it with BindPanel.
template <class TView>
class PanelPresenter : public PanelPresenterBase {
public:
    using ViewClass = TView;

    TypeId ViewType() const final { return TypeIdOf<TView>; }

protected:
    TView& View() { return static_cast<TView&>(BaseView()); }

private:
    PanelView& ResolveView() final { return *_lazyView; }

    Lazy<TView> _lazyView;
};

} // namespace brackwold
