/*
 * Follows the no-ads trial from the inbox message that offers it, through the claim, to its end.
 * The tests steer it by time: they move the phone's clock to a number of days after the savegame's
 * creation, or hours after the claim, and wait for the backend's time to arrive. A table of cases
 * covers what happened before the week was up, and a separate test covers the claimed day.
 */
#include "game/online/i_backend_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/local/i_local_inbox_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/persistence/savegame.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/services/purchases/i_iap_service.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

class NoAdsTrialTest : public GameTest {
protected:
    INoAdsModel& Model() const { return Resolve<INoAdsModel>(); }
    DateTimeOffset Created() const { return Resolve<SavegameMetadata>().CreatedUtc; }
    DateTimeOffset ServerTime() const { return Resolve<IServerTimeProvider>().LastReceivedTime().Value(); }

    /// Sets the device's clock, and lets the backend tell the game its time, as it does once an hour.
    void ClockAt(DateTimeOffset time) {
        Phone().Clock.Set(time);
        Wait(2);
    }
    std::vector<LocalMessage> TrialMessages() const {
        std::vector<LocalMessage> found;
        for (const LocalMessage& message : Resolve<ILocalInboxPersistence>().Messages())
            if (message->MessageType == LocalMessageType::NoAdsTrial)
                found.push_back(message);
        return found;
    }

public:
    // What may come before the week is up.
    void StartThreeDaysIn() { Play("restart +3d \n wait 2"); }
    // As a savegame made before the trial came to the game: it starts past its week.
    void StartPastTheWeek() {
        // Created() moves back too, so the test's later day 8 falls at about the present time. The
        // restart lets a launch meet the savegame at that age.
        Resolve<SavegameMetadata>().CreatedUtc -= TimeSpan::FromDays(8);
        Play("restart \n wait 2");
    }
    void BuyNoAds() {
        // This only starts the purchase; the script then has to tap the pay button.
        Resolve<IIapService>().InitiatePurchase("brackwold.no_ads");
        Play("tap payButton \n wait 1 \n no-ads on");
    }
};

/// What came before the week was up, and what the week then brings.
struct TriggerCase {
    const char* Name;
    // The table below takes the addresses of these methods from outside the class, so they have to
    // be public.
    void (NoAdsTrialTest::*Before)();
    // The count expected on each day and after the restart; at 0 the test ends before it looks at
    // a message.
    std::size_t Messages;
    NoAdsTrialState State;
};

// GoogleTest finds this by the argument's namespace and prints the name in place of the raw bytes.
void PrintTo(const TriggerCase& given, std::ostream* out) {
    *out << given.Name;
}

class NoAdsTrialTriggerTest : public NoAdsTrialTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(NoAdsTrialTriggerTest, TheWeeksEndOffersTheDayOnceAndOnlyToASavegameThatWaitedForIt) {
    const TriggerCase& given = GetParam();
    (this->*given.Before)();
    // Day 8 brings the offer, and day 9 must not add a second one.
    for (const int day : {8, 9}) {
        ClockAt(Created() + TimeSpan::FromDays(day));
        EXPECT_EQ(TrialMessages().size(), given.Messages) << "on day " << day;
    }
    Restart();
    ClockAt(Created() + TimeSpan::FromDays(10));
    EXPECT_EQ(TrialMessages().size(), given.Messages);
    EXPECT_EQ(Model().TrialState().Value(), given.State);
    EXPECT_EQ(Model().ShowNoAdsTrial().Value(), given.State == NoAdsTrialState::AddedToInbox);
    // In this table Expired belongs to the player who bought no-ads, so ads are off. After a
    // claimed day the same state goes with ads being back.
    EXPECT_EQ(Model().NoAdsActive().Value(), given.State == NoAdsTrialState::Expired);
    if (given.Messages == 0)
        return;
    const LocalMessage message = TrialMessages().front();
    EXPECT_EQ(message->Header, "local_inbox_no_ads_trial_header");
    // Stops the test here if there are no rewards, before Items is dereferenced.
    ASSERT_TRUE(message->HasRewards());
    EXPECT_EQ(message->Items->front().Amount, 1);
    EXPECT_FALSE(message->IsClaimed);
}

// The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoAdsTrialTriggerTest,
    testing::Values(TriggerCase{"ThreeDaysIn", &NoAdsTrialTest::StartThreeDaysIn, 1, NoAdsTrialState::AddedToInbox},
                    TriggerCase{"PastTheWeek", &NoAdsTrialTest::StartPastTheWeek, 0, NoAdsTrialState::WaitingForTrial},
                    TriggerCase{"BoughtBefore", &NoAdsTrialTest::BuyNoAds, 0, NoAdsTrialState::Expired}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.Name); });

TEST_F(NoAdsTrialTest, AClaimedDayRunsForADayOfServerTimeAndEndsOnlyWhenTheServerSaysSo) {
    ClockAt(Created() + TimeSpan::FromDays(8));
    // front() below needs a message, so an empty inbox has to end the test here.
    ASSERT_EQ(TrialMessages().size(), 1u);
    const DateTimeOffset claimed = ServerTime();
    Resolve<ILocalInboxModel>().ClaimMessage(TrialMessages().front());
    EXPECT_EQ(Model().TrialState().Value(), NoAdsTrialState::Running);
    EXPECT_TRUE(Model().NoAdsActive().Value());
    EXPECT_TRUE(Model().ShowNoAdsTrial().Value());
    // A full day is 86400 seconds; the tolerance of one allows for time that passes after the
    // claim.
    EXPECT_NEAR(Model().NoAdsTrialSecondsLeft().Value(), 24 * 3600, 1);

    ClockAt(claimed + TimeSpan::FromHours(23));
    EXPECT_TRUE(Model().NoAdsActive().Value());
    // The device's clock alone, past the day, ends nothing while the backend is silent.
    Resolve<ICheatBackendModel>().SetOverrideServerTime(true);
    ClockAt(claimed + TimeSpan::FromHours(25));
    EXPECT_TRUE(Model().NoAdsActive().Value());
    // The backend's time counts again, so the next clock change, at 26 hours, ends the day.
    Resolve<ICheatBackendModel>().SetOverrideServerTime(false);
    ClockAt(claimed + TimeSpan::FromHours(26));
    EXPECT_EQ(Model().TrialState().Value(), NoAdsTrialState::Expired);
    EXPECT_FALSE(Model().NoAdsActive().Value());
    EXPECT_FALSE(Model().ShowNoAdsTrial().Value());
    EXPECT_EQ(Model().NoAdsTrialSecondsLeft().Value(), 0);
}

} // namespace
} // namespace brackwold
