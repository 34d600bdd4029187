/*
 * Declares the service that tracks panels by the type of their view. Presenters enter through
 * Register and report each stage through Announce, which updates the state and then tells the
 * listeners. The queries read that same state, so they reflect what presenters have announced
 * rather than what callers have asked for.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <vector>

namespace brackwold {

class ILogger;

/// Knows every panel of the living scopes, which of them are open, and which to bring back when one closes. A panel
/// that opens is drawn above those that are open already, whatever scope each belongs to.
class PanelManagementService final : public IPanelManagementService, public TaskOwner {
public:
    using IPanelManagementService::HasPanel;
    using IPanelManagementService::IsOpen;
    using IPanelManagementService::Open;
    using IPanelManagementService::OpenAndReturnAsync;

    // Without the using-declarations above, these overrides would hide the base's templates of the
    // same names.
    void Open(TypeId viewType) override;
    Task<> CloseAsync(TypeId viewType) override;
    Task<> OpenAndReturnAsync(TypeId viewType) override;
    Task<> CloseAllPanelsAndOpenAsync(TypeId viewType) override;
    void CloseAllPanels() override;
    bool CloseTopMostPanel() override;
    void ClearPanelStack() override;

    bool HasPanel(TypeId viewType) const override { return _presenters.ContainsKey(viewType); }
    bool IsOpen(const PanelView& view) const override;
    bool IsLastPanelToReturnTo(TypeId closed, TypeId opened) const override;
    bool WillReturnTo(TypeId viewType) const override;
    TypeId NextOpenAndReturnPanel() const override { return _nextOpenAndReturnPanel; }
    const ReactiveOrderedDictionary<TypeId, PanelView*>& OpenPanels() const override { return _openPanels; }
    const ReactiveProperty<bool>& AnyPanelsOpen() const override { return _anyPanelsOpen; }
    const ReactiveProperty<bool>& AnyFullScreenPanelsOpen() const override { return _anyFullScreenPanelsOpen; }

    Observable<PanelView*> OnBeforeOpen() const override { return _beforeOpen; }
    Observable<PanelView*> OnOpened() const override { return _opened; }
    Observable<PanelView*> OnBeforeClose() const override { return _beforeClose; }
    Observable<PanelView*> OnClosed() const override { return _closed; }

    void Register(IPanelPresenter& presenter, IDisposer& disposer) override;
    void Announce(PanelStage stage, PanelView& view) override;

private:
    /// When the second closes, the first opens again.
    struct Return {
        TypeId Closed;
        TypeId Opened;
    };

    void DeRegister(TypeId viewType);
    /// Null when none is open.
    PanelView* TopMost() const;
    void SetCoversScreen(TypeId viewType, bool covers);
    // Opens what viewType had covered, provided that the newest entry of _returns was made for
    // viewType.
    void ReturnFrom(TypeId viewType);
    // Returns stay off until the result is disposed, so callers hold it for the length of their
    // work.
    Disposable SuspendReturns();

    IDisposer& _disposer = Inject();
    ILogger& _logger = Inject();
    // Not owned: an entry goes when the disposer given to Register is disposed.
    OrderedDictionary<TypeId, IPanelPresenter*> _presenters;
    // Holds a panel from BeforeOpen until Closed, the top-most last.
    ReactiveOrderedDictionary<TypeId, PanelView*> _openPanels;
    // Holds a full-screen panel from Opened until BeforeClose.
    std::vector<TypeId> _openFullScreenPanels;
    std::vector<Return> _returns;
    // A count and not a flag, since operations that wait for animations can overlap: with two
    // under way, returns resume when both have ended.
    int _returnSuspensions = 0;
    TypeId _nextOpenAndReturnPanel = nullptr;
    // Must stay declared after _disposer and _openPanels: members are initialised in the order of
    // declaration, and this one uses both.
    ReactiveProperty<bool> _anyPanelsOpen =
        _openPanels.ObserveCountChanged().Map([this] { return _openPanels.Count() > 0; }).ToProperty(_disposer);
    ReactiveProperty<bool> _anyFullScreenPanelsOpen;
    // These four fire after the state above has changed, so a listener already reads the new
    // state.
    Subject<PanelView*> _beforeOpen;
    Subject<PanelView*> _opened;
    Subject<PanelView*> _beforeClose;
    Subject<PanelView*> _closed;
};

} // namespace brackwold
