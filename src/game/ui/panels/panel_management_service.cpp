/*
 * Carries out requests to open and close panels by passing them to the registered presenters, and
 * keeps its own books from what these announce in return. A request by itself does not mark a
 * panel as open or closed; Announce does, as the presenter goes through its stages. Panels to
 * bring back form a stack that ReturnFrom reads when a panel has closed. Operations that close
 * several panels, or swap one for another, suspend these returns while they run.
 */
#include "game/ui/panels/panel_management_service.h"

#include "game/app/logging/i_logger.h"
#include "game/ui/panels/i_panel_presenter.h"
#include "game/ui/panels/panel_view.h"

#include <algorithm>

namespace brackwold {

namespace {

/// Leaves room between two panels for the dimming, and for their own effects.
constexpr int OrderStep = 10;

} // namespace

Observable<PanelView*> ForPanel(const Observable<PanelView*>& views, TypeId viewType) {
    return views.Filter([viewType](const PanelView* view) { return view->Type().Id == viewType; });
}

void PanelManagementService::Open(TypeId viewType) {
    if (IPanelPresenter* presenter = _presenters.GetValueOrDefault(viewType))
        presenter->Open();
}

Task<> PanelManagementService::CloseAsync(TypeId viewType) {
    IPanelPresenter* presenter = _presenters.GetValueOrDefault(viewType);
    return presenter ? presenter->CloseWhenOpenedAsync() : CompletedTask();
}

Task<> PanelManagementService::OpenAndReturnAsync(TypeId viewType) {
    // Take B opened over A, then C over B. B's closing would bring A back at once; suspended, it
    // leaves the stack as A-B, B-C, so closing C brings B, and closing B brings A.
    const SerialDisposable suspension(SuspendReturns());
    const Finally forget([this] { _nextOpenAndReturnPanel = nullptr; });
    _nextOpenAndReturnPanel = viewType;
    if (const PanelView* topMost = TopMost()) {
        const TypeId covered = topMost->Type().Id;
        co_await CloseAsync(covered);
        // A panel that returned to itself would open again each time that it was closed.
        if (covered != viewType)
            _returns.push_back({covered, viewType});
    }
    Open(viewType);
}

Task<> PanelManagementService::CloseAllPanelsAndOpenAsync(TypeId viewType) {
    const SerialDisposable suspension(SuspendReturns());
    for (const TypeId open : _openPanels.Entries().Keys())
        co_await CloseAsync(open);
    ClearPanelStack();
    Open(viewType);
}

void PanelManagementService::CloseAllPanels() {
    const SerialDisposable suspension(SuspendReturns());
    for (const TypeId open : _openPanels.Entries().Keys())
        CloseAsync(open).Forget();
    // The hiding animations may outlast the suspension, so the old returns must be gone before it
    // ends, or a late Closed would open a panel again.
    ClearPanelStack();
}

bool PanelManagementService::CloseTopMostPanel() {
    const PanelView* topMost = TopMost();
    if (!topMost || !topMost->ClosesOnBack())
        return false;
    // The result tells that the close was asked for, not that it has ended.
    CloseAsync(topMost->Type().Id).Forget();
    return true;
}

void PanelManagementService::ClearPanelStack() {
    _returns.clear();
    _openFullScreenPanels.clear();
    _openPanels.Clear();
    // _anyPanelsOpen follows _openPanels by itself, but this flag has to be set by hand.
    _anyFullScreenPanelsOpen.Set(false);
}

bool PanelManagementService::IsOpen(const PanelView& view) const {
    return _openPanels.Entries().GetValueOrDefault(view.Type().Id) == &view;
}

bool PanelManagementService::IsLastPanelToReturnTo(TypeId closed, TypeId opened) const {
    // Looks at the newest entry alone, as ReturnFrom does, and is false while returns are
    // suspended.
    return _returnSuspensions == 0 && !_returns.empty() && _returns.back().Closed == closed &&
           _returns.back().Opened == opened;
}

bool PanelManagementService::WillReturnTo(TypeId viewType) const {
    return std::ranges::any_of(_returns, [viewType](const Return& entry) { return entry.Closed == viewType; });
}

void PanelManagementService::Register(IPanelPresenter& presenter, IDisposer& disposer) {
    const TypeId viewType = presenter.ViewType();
    // The first presenter of a view class stays. A second gets no disposal hook, so its end cannot
    // remove the first.
    if (_presenters.TryAdd(viewType, &presenter))
        disposer.OnDisposal([this, viewType] { DeRegister(viewType); });
    else
        _logger.Write(LogType::Error, "Trying to add an already registered panel",
                      "PanelType: [" + viewType->Name() + "]");
}

void PanelManagementService::Announce(PanelStage stage, PanelView& view) {
    const TypeId viewType = view.Type().Id;
    switch (stage) {
    case PanelStage::BeforeOpen:
        // Worked out before the panel joins _openPanels: the first gets 10, the next 20. If the
        // first then closes, a third gets 30.
        view.SetSortingOrder((TopMost() ? TopMost()->SortingOrder() : 0) + OrderStep);
        _openPanels.Set(viewType, &view);
        return _beforeOpen.OnNext(&view);
    case PanelStage::Opened:
        // A panel dropped from the books during its opening must not count as covering the screen.
        SetCoversScreen(viewType, view.IsFullScreen() && IsOpen(view));
        return _opened.OnNext(&view);
    case PanelStage::BeforeClose: SetCoversScreen(viewType, false); return _beforeClose.OnNext(&view);
    case PanelStage::Closed:
        _openPanels.Remove(viewType);
        // Runs after the removal, so the returning panel is not stacked on the one that has just
        // closed, and before the listeners of OnClosed are told.
        ReturnFrom(viewType);
        return _closed.OnNext(&view);
    }
}

void PanelManagementService::DeRegister(TypeId viewType) {
    // An entry of _returns may still name this class; Open does nothing for it while no presenter
    // is registered.
    _presenters.Remove(viewType);
    _openPanels.Remove(viewType);
    SetCoversScreen(viewType, false);
}

PanelView* PanelManagementService::TopMost() const {
    return _openPanels.Count() > 0 ? _openPanels.Entries().GetItem(_openPanels.Count() - 1).second : nullptr;
}

void PanelManagementService::SetCoversScreen(TypeId viewType, bool covers) {
    // Erasing first keeps each class in the list at most once.
    std::erase(_openFullScreenPanels, viewType);
    if (covers)
        _openFullScreenPanels.push_back(viewType);
    _anyFullScreenPanelsOpen.Set(!_openFullScreenPanels.empty());
}

void PanelManagementService::ReturnFrom(TypeId viewType) {
    if (_returnSuspensions > 0 || _returns.empty() || _returns.back().Opened != viewType)
        return;
    const TypeId covered = _returns.back().Closed;
    // Popped before the opening, so that an entry is used only once.
    _returns.pop_back();
    Open(covered);
}

Disposable PanelManagementService::SuspendReturns() {
    ++_returnSuspensions;
    return Disposable::Create([this] { --_returnSuspensions; });
}

} // namespace brackwold
