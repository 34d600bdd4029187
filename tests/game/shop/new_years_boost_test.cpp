#include "base/lifetime/disposable.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/transaction_data.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/shop/new_years_boost/i_new_years_boost_model.h"
#include "game/shop/new_years_boost/new_years_boost_config.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

const DateTimeOffset BeforeWindow{2026, 12, 29, 12};
const DateTimeOffset InWindow{2026, 12, 31, 12};
const DateTimeOffset AfterWindow{2027, 1, 4, 12};

class NewYearsBoostTest : public GameTest {
protected:
    INewYearsBoostModel& Boost() const { return Resolve<INewYearsBoostModel>(); }
    const NewYearsBoostConfig& Config() const { return Resolve<const NewYearsBoostConfig>(); }
    int LastChapter() const { return Resolve<const AreaConfig>().LastChapter(); }
    int Threshold() const { return LastChapter() - Config().RequiredMinChapterOffsetToMaxChapter; }

    /// A main-screen scope that starts on these chapters at this time.
    void LaunchAt(int normal, int hard, DateTimeOffset now) {
        Resolve<IProgressPersistence>().Normal().SetChapter(normal);
        Resolve<IProgressPersistence>().Hard().SetChapter(hard);
        Phone().Clock.Set(now);
        Restart();
        Play("wait 1");
    }

    /// The boost's notices in the local inbox, by header.
    std::vector<std::string> Notices() const {
        std::vector<std::string> headers;
        for (const LocalMessage& message : Resolve<ILocalInboxPersistence>().Messages())
            if (message->CtaType == CtaType::NewYearsBoost)
                headers.push_back(message->Header.value_or(""));
        return headers;
    }

    void Buy() { Play("buy " + Boost().StoreId() + " \n tap payButton \n wait 2"); }
};

// The mode is chosen when the window opens: normal while enough of its chapters lie ahead, else hard, else none; the
// start is the chosen mode's chapter less one.
TEST_F(NewYearsBoostTest, TheWindowsOpeningChoosesTheModeWithChaptersAhead) {
    struct Case {
        int Normal, Hard;
        NewYearsBoostState State;
        int Start;
    };
    const int near = Threshold() + 1;
    // The start is kept from one window to the next, so the case that sets none comes first.
    for (const Case& test :
         {Case{near, near, NewYearsBoostState::MaxedOut, 0}, Case{12, 1, NewYearsBoostState::GameModeNormal, 11},
          Case{near, 3, NewYearsBoostState::GameModeHard, 2}}) {
        LaunchAt(test.Normal, test.Hard, BeforeWindow);
        EXPECT_EQ(Boost().State().Value(), NewYearsBoostState::Inactive);
        EXPECT_NEAR(Boost().SecondsLeft().Value(), (DateTimeOffset{2026, 12, 30} - BeforeWindow).TotalSeconds(), 5)
            << "before the window the boost counts down to its opening";
        LaunchAt(test.Normal, test.Hard, InWindow);
        EXPECT_EQ(Boost().State().Value(), test.State) << test.Normal << " " << test.Hard;
        EXPECT_EQ(Boost().ChapterOffsetStart().Value(), test.Start) << test.Normal << " " << test.Hard;
        // The choice lasts the window: progress does not change it, and the window's end clears it.
        LaunchAt(test.Normal + 2, 1, InWindow);
        EXPECT_EQ(Boost().State().Value(), test.State);
        LaunchAt(test.Normal, test.Hard, AfterWindow);
        EXPECT_EQ(Boost().State().Value(), NewYearsBoostState::Inactive);
        EXPECT_EQ(Boost().SecondsLeft().Value(), 0);
    }
}

// A reward is reached when its chapter is beaten in the boost's mode, hard mode too, and the badge follows that mode's
// progress and the opening of the window, not the normal chapters alone.
TEST_F(NewYearsBoostTest, RewardsFollowTheChosenModesChaptersAndAreClaimedOnce) {
    const int near = Threshold() + 1;
    LaunchAt(near, 5, InWindow);
    ASSERT_EQ(Boost().State().Value(), NewYearsBoostState::GameModeHard);
    ASSERT_EQ(Boost().ChapterOffsetStart().Value(), 4);
    const NewYearsBoostRewardData& first = Config().RewardData.at(0);
    EXPECT_FALSE(Boost().HasUnclaimedRewards().Value()) << "hard chapter 5 is not beaten yet";
    Resolve<IProgressPersistence>().Hard().SetChapter(4 + first.ChapterOffset + 1);
    EXPECT_TRUE(Boost().IsRewardUnclaimedAndWithinChapterOffset(first));
    EXPECT_TRUE(Boost().HasUnclaimedRewards().Value());
    EXPECT_TRUE(Boost().HasNotification().Value()) << "a bubble never tapped";
    Boost().VisitBubbleNotification();
    EXPECT_FALSE(Boost().HasNotification().Value()) << "not bought";

    // Every listener of a claim's transaction sees its reward claimed.
    std::vector<bool> claimedWhenPaid;
    const SerialDisposable listening(
        Resolve<ITransactionProcessor>().OnTransactionCompleted().Subscribe([&](const TransactionData& done) {
            if (done.Source == TransactionSource::NewYearsBoost)
                claimedWhenPaid.push_back(Boost().HasRewardBeenClaimed(first));
        }));
    Boost().Claim(first);
    EXPECT_TRUE(claimedWhenPaid.empty()) << "not bought";
    Buy();
    ASSERT_TRUE(Boost().IsPurchased().Value());
    Boost().Claim(first);
    Boost().Claim(first);
    Boost().Claim(Config().RewardData.at(1));
    EXPECT_EQ(claimedWhenPaid, std::vector<bool>{true}) << "one payout, for the beaten chapter, claimed as it is paid";
    EXPECT_TRUE(Boost().HasRewardBeenClaimed(first));
    EXPECT_FALSE(Boost().HasUnclaimedRewards().Value());

    // After the window the claims stay, and the next window starts from them.
    LaunchAt(near, 6, AfterWindow);
    EXPECT_EQ(Boost().State().Value(), NewYearsBoostState::Inactive);
    EXPECT_TRUE(Boost().HasRewardBeenClaimed(first));
    EXPECT_EQ(Boost().ChapterOffsetStart().Value(), 4);
}

// Below the boost's chapter a main-screen scope neither opens the boost nor counts down.
TEST_F(NewYearsBoostTest, BelowItsChapterTheBoostStaysClosed) {
    LaunchAt(3, 1, InWindow);
    EXPECT_EQ(Boost().State().Value(), NewYearsBoostState::Inactive);
    EXPECT_EQ(Boost().SecondsLeft().Value(), 0);
}

// The inbox tells of the boost while it follows a mode: one notice, which a relaunch leaves alone, then the warning of
// its last day in its place; none for a player too near the end of both modes, and none once the window is over.
TEST_F(NewYearsBoostTest, TheInboxHoldsOneNoticeOfTheBoostWhileItFollowsAMode) {
    const std::vector<std::string> started{"The New Year's Boost is here!"};
    const std::vector<std::string> endsSoon{"The New Year's Boost ends soon!"};
    const int near = Threshold() + 1;
    LaunchAt(near, near, InWindow);
    ASSERT_EQ(Boost().State().Value(), NewYearsBoostState::MaxedOut);
    EXPECT_TRUE(Notices().empty()) << "no track to buy";
    LaunchAt(near, near, AfterWindow);

    LaunchAt(12, 1, InWindow);
    EXPECT_EQ(Notices(), started);
    LaunchAt(12, 1, InWindow);
    EXPECT_EQ(Notices(), started) << "a relaunch neither repeats nor drops it";
    LaunchAt(12, 1, DateTimeOffset{2027, 1, 2, 6});
    EXPECT_EQ(Notices(), endsSoon);
    LaunchAt(12, 1, DateTimeOffset{2027, 1, 2, 7});
    EXPECT_EQ(Notices(), endsSoon);
    LaunchAt(12, 1, AfterWindow);
    EXPECT_TRUE(Notices().empty());
}

} // namespace

} // namespace brackwold
