/*
 * Draws the state of single tabs and lets the row pick the active one by index. Indices follow the
 * order of TabItemViews, both when a tab is set active and when a click is reported, so the two
 * agree as long as the tabs stay the same.
 */
#include "game/ui/controls/tab_menu_view.h"

#include "base/reactive/combine.h"
#include "engine/text/label.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

void TabItemView::SetIsActive(bool isActive) {
    _activeObject->SetActive(isActive);
    _caption->SetColor(isActive ? Color::White() : _inactiveColor);
    _timerText->SetActive(isActive && !_timerText->Text().empty());
}

void TabItemView::SetNotificationCount(int count) {
    _notificationText->SetText(Formatter::Amount(count));
    _notification->SetActive(count > 0);
}

void TabItemView::SetTimeUntilResetText(const std::string& text) {
    _timerText->SetText(text);
    // An empty text hides the timer and a new one may show it, so the visibility is worked out
    // again with the active state unchanged.
    SetIsActive(_activeObject->IsActiveSelf());
}

void TabMenuView::Awake() {
    Widget::Awake();
    SetActiveTab(_activeTab);
}

void TabMenuView::SetActiveTab(int activeIndex) {
    _activeTab = activeIndex;
    for (int index = 0; TabItemView * tab : TabItemViews())
        tab->SetIsActive(index++ == activeIndex);
}

Observable<int> TabMenuView::OnTabClicked() const {
    std::vector<Observable<int>> clicks;
    // The size is read before the push, so the first tab captures 0, the second 1. Tabs added
    // after this call are not in the merged stream.
    for (const TabItemView* tab : TabItemViews())
        clicks.push_back(tab->OnButtonClicked().Map([index = static_cast<int>(clicks.size())] { return index; }));
    return Merge(clicks);
}

} // namespace brackwold
