/*
 * Sets and runs the overlay's options for ads, logging, audio, purchases, user info and
 * notifications, and checks what they change. Each test opens its category first and then reads
 * the effect from the service behind it or from the overlay's own listing.
 */
#include "game/app/logging/transient_logger.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/app/platform/i_preferences_manager.h"
#include "game/online/user/i_ab_test_service.h"
#include "game/services/ads/i_ad_service.h"
#include "game/shop/catalogue/i_iap_catalogue.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"
#include "tests/game/devtools/overlay_test.h"

#include <gtest/gtest.h>

namespace brackwold {
namespace {

using ServiceCheatsTest = OverlayTest;

TEST_F(ServiceCheatsTest, AdsAndLoggerSwitchTheirServices) {
    Open("Ads");
    // An enum option is set by its number, widened to std::int64_t.
    Option("Ads", "VideoAdState")->Set(CheatValue(std::int64_t{static_cast<int>(CheatVideoAdState::NoInternet)}));
    EXPECT_EQ(Resolve<ICheatAdService>().CheatVideoAdState().Value(), CheatVideoAdState::NoInternet);

    Open("Logger");
    Option("Logger", "EnableLogs")->Set(CheatValue(false));
    EXPECT_FALSE(TransientLogger::GlobalEnable);
    // The flag belongs to the class and not to the fixture, so left off it would carry over into
    // later tests of the same process.
    Option("Logger", "EnableLogs")->Set(CheatValue(true));
    EXPECT_TRUE(TransientLogger::GlobalEnable);

    Open("Audio");
    EXPECT_EQ(CountOf("Audio", "PlaySfx"), 1);
    Run("Audio", "PlaySfx");
}

TEST_F(ServiceCheatsTest, IapPagesWrapAndASlotSelectsItsProduct) {
    Open("Iaps");
    const auto& iaps = Resolve<const IIapCatalogue>().IapsById();
    const int count = static_cast<int>(iaps.size());
    // The test goes on to item 10, which needs an eleventh product.
    ASSERT_GT(count, 10);
    // A page has ten slots and pages count from 0. With 23 products the last page is 23 / 10 = 2,
    // with three products and 10 - 3 = 7 empty slots.
    const int last = count / 10;
    EXPECT_EQ(Value<std::string>("Iaps", "IapStoreId"), iaps.GetItem(0).second->StoreId());

    // Going back from page 0 wraps to the last page, and NextPage from there wraps to 0 again.
    Run("Iaps", "PrevPage");
    EXPECT_EQ(Value<std::int64_t>("Iaps", "PageId"), last);
    // The last page holds what is left past the full pages, and empty slots after it.
    EXPECT_EQ(CountOf("Iaps", "-----Empty-----"), 10 - count % 10);
    Run("Iaps", "NextPage");
    EXPECT_EQ(Value<std::int64_t>("Iaps", "PageId"), 0);
    Run("Iaps", "NextPage");
    // Items count from 0, so item 10 is the first on page 1, where its slot is labelled with its
    // store id.
    const std::string& eleventh = iaps.GetItem(10).second->StoreId();
    Run("Iaps", eleventh);
    EXPECT_EQ(Value<std::string>("Iaps", "IapStoreId"), eleventh);
    // Rebuilding the page's slots takes the category's "-Hide" with them.
    EXPECT_EQ(CountOf("Iaps", "-Hide"), 0);
    EXPECT_EQ(CountOf("Iaps", "Initiate Purchase"), 1);

    Option("Iaps", "UserGroupType")->Set(CheatValue(std::int64_t{static_cast<int>(IapUserGroupType::HighLtv)}));
    Run("Iaps", "SetUserGroup");
    EXPECT_EQ(Resolve<IUserIapGroupInfoProvider>().UserGroup().Value(), IapUserGroupType::HighLtv);
}

TEST_F(ServiceCheatsTest, InfoShowsTheIdsAndKeepsTheGroupInForceAsTheOverride) {
    Open("Info");
    EXPECT_EQ(Value<std::string>("Info", "SavegameId"), Resolve<IPreferencesManager>().UserId());
    EXPECT_EQ(CountOf("Info", "AdvertisingId"), 0);
    const std::string group = Resolve<IAbTestService>().AbTestGroup();
    Option("Info", "Override AB Test Group")->Set(CheatValue(true));
    // Switching the override on takes over the group in force, so nothing changes until another
    // one is set.
    EXPECT_EQ(Value<std::string>("Info", "AB Test Group"), group);
    Option("Info", "AB Test Group")->Set(CheatValue(std::string("b")));
    EXPECT_EQ(Resolve<IAbTestService>().AbTestGroup(), "b");
    Option("Info", "Override AB Test Group")->Set(CheatValue(false));
    EXPECT_EQ(Resolve<IAbTestService>().AbTestGroup(), group);
}

TEST_F(ServiceCheatsTest, TestNotificationsReplaceEachOther) {
    Resolve<IPushNotificationService>().SetNotificationsEnabled(true);
    Open("Push Notifications");
    Run("Push Notifications", "ScheduleTestNotificationIn5Seconds");
    Run("Push Notifications", "ScheduleTestDeepLinkNotificationIn5Seconds");
    int tests = 0;
    // Both options schedule a notification of type Test. The second takes the place of the first,
    // so one is left and not two.
    for (const ScheduledPushNotificationData& scheduled : Resolve<IPushNotificationStorage>().ScheduledNotifications())
        tests += scheduled.NotificationType == PushNotificationType::Test ? 1 : 0;
    EXPECT_EQ(tests, 1);
}

} // namespace
} // namespace brackwold
