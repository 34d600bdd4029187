/*
 * Sets one notification kind through the service, then drives the settings panel by taps and
 * compares what its rows show with what the service stores, so a hidden kind can be told from one
 * switched off.
 */
#include "game/app/notifications/i_push_notification_service.h"
#include "game/services/notifications/notification_settings_panel.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class NotificationSettingsTest : public GameTest {
protected:
    IPushNotificationService& Service() const { return Resolve<IPushNotificationService>(); }
    NotificationSettingsPanelView& Panel() const { return Resolve<NotificationSettingsPanelView>(); }
    // Rows are found by their position under the toggle parent, so the panel must be open and its
    // rows built before this is called.
    bool Shown(int row) const {
        return Panel().ToggleParent->Child(row).Require<NotificationSettingsToggleItemView>().Toggle->IsOn();
    }
};

TEST_F(NotificationSettingsTest, TheMainSwitchHidesTheKindsWithoutChangingThemAndAKindTurnsItBackOn) {
    Service().SetNotificationsEnabled(PushNotificationType::DailyRewardsRefreshed, false);
    Play("tap settingsButton \n tap notificationsButton \n until mainToggle \n wait 0.5");
    ASSERT_GE(Panel().ToggleParent->ChildCount(), 2);
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));

    Play("tap mainToggle/toggle \n wait 0.3");
    EXPECT_FALSE(Service().NotificationsEnabled());
    EXPECT_FALSE(Shown(0));
    // The kind's own value is read apart from the main switch: it stays true while its row shows
    // off.
    EXPECT_TRUE(Service().GetNotificationsEnabled(PushNotificationType::EnergyRefilled));

    // Either way a kind is switched, the main switch comes back on and shows the kinds' own values again.
    Play("tap toggleParent/toggle \n wait 0.3");
    EXPECT_TRUE(Service().NotificationsEnabled());
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
}

} // namespace

} // namespace brackwold
