#pragma once

#include "base/inject/inject.h"
#include "game/meta/equipment/menu_bar/load_out_menu_bar_view.h"

namespace brackwold {

class IPanelManagementService;
class IProgressPersistence;
class IToasterMessageModel;

/// Keeps the registered tabs and nothing else.
class LoadOutMenuBarTabs final : public ILoadOutMenuBarTabs {
public:
    void Register(LoadOutMenuBarTab tab) override;
    std::vector<LoadOutMenuBarTab> Tabs() const override;

private:
    std::vector<LoadOutMenuBarTab> _tabs;
};

/// One panel's tab bar: a tab switches to its panel, closing all others, and a locked one names its chapter instead.
/// Each panel makes its own, which ends with the disposer that it is given.
class LoadOutMenuBarPresenter {
public:
    LoadOutMenuBarPresenter(LoadOutMenuBarView& view, IDisposer& disposer);

private:
    void Setup(const LoadOutMenuBarTab& tab);

    LoadOutMenuBarView& _view;
    IDisposer& _disposer;
    ILoadOutMenuBarTabs& _tabs = Inject();
    IPanelManagementService& _panels = Inject();
    IProgressPersistence& _progress = Inject();
    IToasterMessageModel& _toaster = Inject();
};

/// `_menuBars.Create(*View().MenuBar, Lifetime());`
using ILoadOutMenuBarPresenterFactory = IFactory<LoadOutMenuBarPresenter&, LoadOutMenuBarView&, IDisposer&>;

} // namespace brackwold
