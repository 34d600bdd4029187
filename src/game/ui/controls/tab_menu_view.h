#pragma once

#include "game/ui/controls/reactive_button.h"

#include <vector>

namespace brackwold {

/// A tab with a badge and a timer: `<ui.tab_item label.term="daily"/>`. The presenter decides what a click does.
class TabItemView final : public ReactiveButton {
public:
    void SetIsActive(bool isActive);
    /// The badge shows above 0.
    void SetNotificationCount(int count);
    /// Shown on the active tab only.
    void SetTimeUntilResetText(const std::string& text);

private:
    Node* _activeObject = nullptr;
    Label* _caption = nullptr;
    Label* _timerText = nullptr;
    Node* _notification = nullptr;
    Label* _notificationText = nullptr;
    Color _inactiveColor;

    COMPONENT(TabItemView, _activeObject, _caption, _timerText, _notification, _notificationText, _inactiveColor);
};

/// A row of tabs, of which at most one is active.
class TabMenuView final : public Widget {
public:
    TabMenuView() : Widget(LayoutKind::Row) {}

    std::vector<TabItemView*> TabItemViews() const { return GetNode().GetAllInChildren<TabItemView>(); }
    /// An index without a tab leaves them all inactive.
    void SetActiveTab(int activeIndex);
    /// The index of each tab that is clicked.
    Observable<int> OnTabClicked() const;

private:
    void Awake() override;

    int _activeTab = 0;

    COMPONENT(TabMenuView, _activeTab);
};

} // namespace brackwold
