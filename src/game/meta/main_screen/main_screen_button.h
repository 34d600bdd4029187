#pragma once

#include "base/records/named_enum.h"
#include "game/ui/controls/reactive_button.h"

namespace brackwold {

/// Each has a node of its name on the main screen, as in "talentsButton".
NAMED_ENUM(MainScreenButtonId, Talents, Shop, Equipment, Heroes, Quests, Collection, Leaderboard, Inbox, LoginStreak,
           Guild, Merchant, EventHub, Settings, ChapterRewards, Area);

/// The button of one feature. It stays clickable while it looks locked.
class MainScreenButton final : public ReactiveButton {
public:
    MainScreenButtonId Feature() const { return _feature; }
    /// Where flying rewards land.
    Node& IconTransform() const;

    Observable<Unit> OnButtonHeld() const override { return {}; }
    void SetTheme(ButtonTheme) override {}
    void SetIsLocked(bool isLocked);
    /// The badge gives way to the free indicator.
    void SetNotificationVisible(bool visible);
    void SetFreeIndicatorVisible(bool visible);
    void SetNotificationAmount(std::int64_t amount);

private:
    MainScreenButtonId _feature{};
    Node* _notification = nullptr;
    Label* _notificationText = nullptr;
    Node* _freeIndicator = nullptr;
    Node* _lock = nullptr;
    bool _showNotification = false;

    COMPONENT(MainScreenButton, _feature, _notification, _notificationText, _freeIndicator, _lock);
};

} // namespace brackwold
