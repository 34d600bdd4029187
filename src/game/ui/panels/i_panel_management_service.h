#pragma once

#include "base/inject/type_id.h"
#include "base/reactive/reactive_ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"

namespace brackwold {

class IPanelPresenter;
class PanelView;

enum class PanelStage { BeforeOpen, Opened, BeforeClose, Closed };

/// Opens and closes panels by their view class, which may be forward-declared: `_panels.Open<QuestsPanelView>()`.
/// A panel that no living scope has is ignored. A panel counts as open during both its animations.
class IPanelManagementService {
public:
    virtual ~IPanelManagementService() = default;

    template <class T>
    void Open() {
        Open(TypeIdOf<T>);
    }
    template <class T>
    void Close() {
        CloseAsync(TypeIdOf<T>).Forget();
    }
    /// Closes the top-most panel first, and brings it back when T closes.
    template <class T>
    void OpenAndReturn() {
        OpenAndReturnAsync<T>().Forget();
    }
    /// Ends when T begins to open.
    template <class T>
    Task<> OpenAndReturnAsync() {
        return OpenAndReturnAsync(TypeIdOf<T>);
    }
    template <class T>
    void CloseAllPanelsAndOpen() {
        CloseAllPanelsAndOpenAsync(TypeIdOf<T>).Forget();
    }
    /// Whether a living scope has that panel, so that a button for it leads somewhere.
    template <class T>
    bool HasPanel() const {
        return HasPanel(TypeIdOf<T>);
    }
    template <class T>
    bool IsOpen() const {
        return OpenPanels().ContainsKey(TypeIdOf<T>);
    }
    /// Whether closing Opened will bring back Closed.
    template <class Closed, class Opened>
    bool IsLastPanelToReturnToOfType() const {
        return IsLastPanelToReturnTo(TypeIdOf<Closed>, TypeIdOf<Opened>);
    }

    virtual void Open(TypeId viewType) = 0;
    virtual Task<> CloseAsync(TypeId viewType) = 0;
    virtual Task<> OpenAndReturnAsync(TypeId viewType) = 0;
    virtual Task<> CloseAllPanelsAndOpenAsync(TypeId viewType) = 0;
    /// No panel counts as open afterwards, though their animations play on, and none comes back.
    virtual void CloseAllPanels() = 0;
    /// False when there is none, or it does not close on the back button.
    virtual bool CloseTopMostPanel() = 0;
    /// Forgets all open panels and returns, without closing anything.
    virtual void ClearPanelStack() = 0;

    virtual bool HasPanel(TypeId viewType) const = 0;
    virtual bool IsOpen(const PanelView& view) const = 0;
    virtual bool IsLastPanelToReturnTo(TypeId closed, TypeId opened) const = 0;
    /// Whether an open-and-return closed that panel and is still to open it again.
    virtual bool WillReturnTo(TypeId viewType) const = 0;
    /// Null unless an open-and-return is under way.
    virtual TypeId NextOpenAndReturnPanel() const = 0;
    /// From the bottom to the top.
    virtual const ReactiveOrderedDictionary<TypeId, PanelView*>& OpenPanels() const = 0;
    virtual const ReactiveProperty<bool>& AnyPanelsOpen() const = 0;
    /// True only between the two animations, while the panel really covers the screen.
    virtual const ReactiveProperty<bool>& AnyFullScreenPanelsOpen() const = 0;

    virtual Observable<PanelView*> OnBeforeOpen() const = 0;
    virtual Observable<PanelView*> OnOpened() const = 0;
    virtual Observable<PanelView*> OnBeforeClose() const = 0;
    virtual Observable<PanelView*> OnClosed() const = 0;

    /// These two are for the base of the presenters.
    virtual void Register(IPanelPresenter& presenter, IDisposer& disposer) = 0;
    virtual void Announce(PanelStage stage, PanelView& view) = 0;
};

Observable<PanelView*> ForPanel(const Observable<PanelView*>& views, TypeId viewType);

/// The views of exactly that class: `ForPanel<QuestsPanelView>(_panels.OnClosed())`.
template <class T>
Observable<PanelView*> ForPanel(const Observable<PanelView*>& views) {
    return ForPanel(views, TypeIdOf<T>);
}

} // namespace brackwold
