/*
 * Runs the tab bar of the equipment screens. Features register their tabs in a shared list, and
 * each presenter reads that list once, when it is constructed, so a tab must be registered before
 * the bar is built. The presenter first hides every button, then shows and wires those with a
 * registered tab, and last marks the current one. A click opens the tab's panel or, while the tab
 * is locked, shows which chapter is needed.
 */
#include "game/meta/equipment/menu_bar/load_out_menu_bar_presenter.h"

#include "game/meta/progress/i_progress_persistence.h"
#include "game/ui/format/label_formatter.h"
#include "game/ui/messages/i_toaster_message_model.h"
#include "game/ui/panels/i_panel_management_service.h"

#include <algorithm>

namespace brackwold {

// Registering an id again replaces the earlier tab, so the list holds one tab per id. The
// comparison needs `tab.Id` and therefore comes before the move.
void LoadOutMenuBarTabs::Register(LoadOutMenuBarTab tab) {
    std::erase_if(_tabs, [&tab](const LoadOutMenuBarTab& each) { return each.Id == tab.Id; });
    _tabs.push_back(std::move(tab));
    std::ranges::stable_sort(_tabs, {}, &LoadOutMenuBarTab::Id);
}

std::vector<LoadOutMenuBarTab> LoadOutMenuBarTabs::Tabs() const {
    return _tabs;
}

MainScreenButton& LoadOutMenuBarView::Button(LoadOutMenuBarTabId tab) const {
    switch (tab) {
    case LoadOutMenuBarTabId::Armor: return *ArmorButton;
    case LoadOutMenuBarTabId::Blacksmith: return *BlacksmithButton;
    case LoadOutMenuBarTabId::Jewel: return *JewelButton;
    case LoadOutMenuBarTabId::Jeweler: return *JewelerButton;
    case LoadOutMenuBarTabId::LoadOut: return *LoadOutButton;
    }
    throw std::out_of_range("tab");
}

void LoadOutMenuBarView::SetCurrent(LoadOutMenuBarTabId tab) const {
    for (const LoadOutMenuBarTabId each : EnumValues<LoadOutMenuBarTabId>()) {
        // The marker is a sibling of the button under the same parent, and a tab without one is
        // skipped.
        if (Node* chosen = Button(each).GetNode().Parent()->Find("chosen"))
            chosen->SetActive(each == tab);
    }
}

LoadOutMenuBarPresenter::LoadOutMenuBarPresenter(LoadOutMenuBarView& view, IDisposer& disposer)
    : _view(view), _disposer(disposer) {
    for (const LoadOutMenuBarTabId each : EnumValues<LoadOutMenuBarTabId>())
        _view.Button(each).GetNode().Parent()->SetActive(false);
    for (const LoadOutMenuBarTab& tab : _tabs.Tabs())
        Setup(tab);
    _view.SetCurrent(_view.Current);
}

// The subscriptions hold the button by reference, so the view must outlive `_disposer`.
void LoadOutMenuBarPresenter::Setup(const LoadOutMenuBarTab& tab) {
    MainScreenButton& button = _view.Button(tab.Id);
    button.GetNode().Parent()->SetActive(true);
    button.SetVisible(true);
    const int chapter = tab.UnlockChapter;
    // A tab's own unlock condition wins over the chapter rule. By that rule, a tab with unlock
    // chapter 3 is locked in chapter 2 and open from 3 on.
    const Observable<bool> isUnlocked =
        tab.IsUnlocked.value_or(_progress.Normal().CurrentChapter().Map([chapter](int now) { return now >= chapter; }))
            .DistinctUntilChanged();
    isUnlocked.Subscribe([&button](bool unlocked) { button.SetIsLocked(!unlocked); }).AddTo(_disposer);
    // Each change of the lock replaces the click stream, so a click is handled once and with the
    // present state. Merging the streams instead would answer one click several times.
    isUnlocked
        .SwitchMap([&button](bool unlocked) { return button.OnButtonClicked().Map([unlocked] { return unlocked; }); })
        .Subscribe([this, chapter, panel = tab.Panel](bool unlocked) {
            if (unlocked)
                _panels.CloseAllPanelsAndOpenAsync(panel).Forget();
            else
                _toaster.Show(Formatter::ReachChapter(chapter));
        })
        .AddTo(_disposer);
    // Starting with false clears the badge until the tab reports a value of its own.
    tab.Notification.StartWith(false)
        .Subscribe([&button](bool visible) { button.SetNotificationVisible(visible); })
        .AddTo(_disposer);
}

} // namespace brackwold
