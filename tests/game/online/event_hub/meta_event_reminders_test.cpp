#include "engine/device/local_notifications.h"
#include "game/app/notifications/i_push_notification_service.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/shop/events/treasure_road/endless_treasure_road_config.h"
#include "game/shop/events/treasure_road/endless_treasure_road_model.h"
#include "tests/game/game_fixture.h"

#include <optional>

namespace brackwold {
namespace {

/// The baked schedules of the events that are not game modes. The treasure road's event of the first days ends on
/// 2026-06-13 at 00:00, the draw's on 2026-06-16 at 04:00 (both UTC); the New Year's boost's window runs from
/// 2026-12-30 to 2027-01-03. Each warns a day ahead, and its notifications arrive from 9:00 to 21:59 or at 10:00.
constexpr const char* Schedules[] = {"offer-road",        "endless-treasure-road",  "offer-list",
                                     "event-lucky-wheel", "event-mega-lucky-wheel", "lucky-draw"};

class MetaEventRemindersTest : public GameTest {
protected:
    /// Launches at chapter 12 at this time and zone, with the one baked schedule kept (none for an empty name), so
    /// that no other event takes the day's two places of optional notifications.
    void LaunchWith(std::string_view kept, DateTimeOffset now, TimeSpan offset = {}) {
        Resolve<IProgressPersistence>().Normal().SetChapter(12);
        Phone().Clock.Set(now);
        Phone().Clock.SetLocalOffset(offset);
        Restart();
        Play("wait 2");
        for (const char* key : Schedules)
            if (key != kept)
                Play(fmt::format("schedule {} off", key));
        Play("wait 1");
    }

    void Leave() { Play("background \n wait 1"); }
    void Return() { Play("foreground \n wait 1"); }

    /// The planned notification with this title.
    std::optional<LocalNotification> Planned(std::string_view title) const {
        for (const LocalNotification& planned : Resolve<LocalNotifications>().Planned())
            if (planned.Title == title)
                return planned;
        return std::nullopt;
    }

    static void ExpectAt(const std::optional<LocalNotification>& planned, DateTimeOffset expected) {
        ASSERT_TRUE(planned.has_value());
        EXPECT_NEAR((planned->FireTime - expected).TotalSeconds(), 0, 1) << planned->FireTime.ToString();
    }
};

// The warning is due a day before the end; outside the player's hours it moves to their next 10:00.
TEST_F(MetaEventRemindersTest, ARunningEventWarnsOfItsEndInThePlayersHours) {
    struct Case {
        double OffsetHours;
        DateTimeOffset Expected;
    };
    const Case cases[] = {
        {0, {2026, 6, 12, 10}}, // due at 00:00: moved to 10:00
        {-5, {2026, 6, 12, 0}}, // due at 19:00 on the 11th: inside the hours
        {3, {2026, 6, 12, 7}},  // due at 03:00: moved to 10:00 local
    };
    for (const Case& test : cases) {
        LaunchWith("endless-treasure-road", {2026, 6, 10, 12}, TimeSpan::FromHours(test.OffsetHours));
        Leave();
        SCOPED_TRACE(test.OffsetHours);
        ExpectAt(Planned("The Treasure Road ends soon!"), test.Expected);
        EXPECT_FALSE(Planned("The Treasure Road is open!")) << "it runs already";
        Return();
    }
    // Leaving again plans afresh: still one of the kind.
    Leave();
    const auto& all = Resolve<LocalNotifications>().Planned();
    EXPECT_EQ(std::ranges::count(all, std::string("The Treasure Road ends soon!"), &LocalNotification::Title), 1);
}

// Before its window the boost is announced when it opens, inside it warned of as it closes, and after it not at all;
// nor while the player is short of the chapter that opens it.
TEST_F(MetaEventRemindersTest, AnEventToComeIsAnnouncedAtItsStart) {
    LaunchWith("", {2026, 12, 29, 12});
    Leave();
    ExpectAt(Planned("The New Year's Boost is here!"), {2026, 12, 30, 10});
    EXPECT_FALSE(Planned("The New Year's Boost ends soon!"));

    LaunchWith("", {2026, 12, 31, 12});
    Leave();
    ExpectAt(Planned("The New Year's Boost ends soon!"), {2027, 1, 2, 10});
    EXPECT_FALSE(Planned("The New Year's Boost is here!"));

    LaunchWith("", {2027, 1, 4, 12});
    Leave();
    EXPECT_FALSE(Planned("The New Year's Boost ends soon!")) << "the window is over";
    EXPECT_FALSE(Planned("The New Year's Boost is here!"));

    Resolve<IProgressPersistence>().Normal().SetChapter(3);
    Phone().Clock.Set({2026, 12, 29, 12});
    Restart();
    Play("wait 2");
    Leave();
    EXPECT_FALSE(Planned("The New Year's Boost is here!")) << "locked";
}

// The player's switches: the type's own, and the one over all of them.
TEST_F(MetaEventRemindersTest, ThePlayersSwitchesSilenceThem) {
    LaunchWith("endless-treasure-road", {2026, 6, 10, 12});
    Leave();
    ASSERT_TRUE(Planned("The New Year's Boost is here!")) << "half a year ahead";
    Return();
    Play("notification-switch NewYearsBoostStarted off");
    Leave();
    EXPECT_FALSE(Planned("The New Year's Boost is here!"));
    EXPECT_TRUE(Planned("The Treasure Road ends soon!")) << "the other events keep theirs";
    Return();
    Resolve<IPushNotificationService>().SetNotificationsEnabled(false);
    Leave();
    EXPECT_TRUE(Resolve<LocalNotifications>().Planned().empty());
}

// A road whose every tier is claimed is over for the player, though its event runs: its countdown runs to the end,
// which is no start to announce.
TEST_F(MetaEventRemindersTest, ARoadWithEveryTierClaimedSaysNothing) {
    LaunchWith("endless-treasure-road", {2026, 6, 10, 12});
    const auto& road = Resolve<IEndlessTreasureRoadModel>();
    ASSERT_TRUE(road.CurrentEvent());
    Resolve<EndlessTreasureRoadPersistence>().SetOfferRoadRewardLevel(
        road.CurrentEvent()->Id, static_cast<int>(road.CurrentEvent()->Rewards.size()));
    Leave();
    Return();
    ASSERT_FALSE(road.IsActive().Value());
    Leave();
    EXPECT_FALSE(Planned("The Treasure Road is open!"));
    EXPECT_FALSE(Planned("The Treasure Road ends soon!"));
}

// The draw's last-day warning goes when the player comes back: within the last day it is not planned again.
TEST_F(MetaEventRemindersTest, TheDrawsLastDayWarningGoesWhenThePlayerIsBack) {
    LaunchWith("lucky-draw", {2026, 6, 10, 12});
    Leave();
    ExpectAt(Planned("The Lucky Draw ends soon!"), {2026, 6, 15, 10});
    Return();
    Restart(TimeSpan::FromDays(4) + TimeSpan::FromHours(21)); // 09:00 on the 15th, 19 hours before the end
    Play("wait 2");
    EXPECT_FALSE(Planned("The Lucky Draw ends soon!"));
    Leave();
    EXPECT_FALSE(Planned("The Lucky Draw ends soon!"));
}

} // namespace
} // namespace brackwold
