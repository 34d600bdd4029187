#include "base/reactive/long_delayed_reactive.h"
#include "engine/canvas/widget.h"
#include "engine/input/screen.h"
#include "engine/scene/node.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/meta/chapters/area_config.h"
#include "game/meta/main_screen/chapter_card/i_main_screen_chapter_model.h"
#include "game/meta/main_screen/i_main_screen_buttons.h"
#include "game/meta/progress/feature_unlock_config.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/meta/tutorial/tutorial_model.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/ui/blockers/i_raycast_mask_blocker_service.h"
#include "game/ui/widgets/tutorial_bubble.h"
#include "playtest/core/scenes.h"
#include "playtest/run/runs.h"
#include "tests/game/game_fixture.h"

#include <utility>
#include <vector>

namespace brackwold {

namespace {

class MainScreenTest : public GameTest {
protected:
    IProgressPersistence& Progress() const { return Resolve<IProgressPersistence>(); }
    IMainScreenChapterModel& Chapters() const { return Resolve<IMainScreenChapterModel>(); }
    ChapterSelection Selected() const { return Chapters().SelectedChapter().Value(); }
    std::int64_t Gems() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Gems).Value(); }
};

// A bubble's badge stands out past its corner: at the right end of the offers' row it stood past the screen's edge
// and was cut, and the rows must leave room for it beside the battle tab.
TEST_F(MainScreenTest, TheBubblesRowsKeepTheirBadgesOnTheScreenAndClearOfTheBattleTab) {
    SkipToChapter(*this, 5);
    Restart();
    CloseOfferPopup();
    Play("wait 1");
    const Rect screen = Resolve<Screen>().CanvasBounds();
    const Rect tab = Widget::Of(*Find("battleTab")).WorldRect();
    int badges = 0;
    for (const std::string_view row : {"eventBubbles", "offerBubbles"}) {
        for (Node* bubble : Find(row)->Children()) {
            if (!bubble->IsActive())
                continue;
            Node* badge = bubble->Find("notification");
            const Rect place = Widget::Of(badge && badge->IsActive() ? *badge : *bubble).WorldRect();
            SCOPED_TRACE(fmt::format("{} {}", row, place.Min.X));
            badges += badge && badge->IsActive();
            EXPECT_EQ(place.Intersection(screen), place);
            EXPECT_TRUE(place.Max.X < tab.Min.X || place.Min.X > tab.Max.X);
        }
    }
    EXPECT_GT(badges, 0);
}

TEST_F(MainScreenTest, EachModeKeepsItsPlaceAndHardNeverRunsAhead) {
    SkipToChapter(*this, 3);
    SkipToChapter(*this, 6, GameMode::Hard);
    Restart();
    Chapters().SetLevel(50);
    EXPECT_EQ(Selected().Chapter, 3);
    Chapters().Prev();
    Chapters().SwitchMode();
    EXPECT_EQ(Selected(), (ChapterSelection{GameMode::Hard, 3}));
    EXPECT_FALSE(Chapters().NextEnabled().Value());
    Play("tap playButton \n expect on normal first");
    Chapters().SwitchMode();
    EXPECT_EQ(Selected(), (ChapterSelection{GameMode::Normal, 2}));
}

TEST_F(MainScreenTest, PaysAnUnclaimedChapterRewardOnce) {
    Progress().Normal().SetChapter(2);
    Restart();
    const std::int64_t paid = Gems();
    EXPECT_GT(paid, 0);
    Restart();
    EXPECT_EQ(Gems(), paid);
}

TEST_F(MainScreenTest, ComingSoonFollowsTheLastChapter) {
    const int last = Resolve<const AreaConfig>().LastChapter();
    SkipToChapter(*this, last + 1);
    Restart();
    CloseOfferPopup();
    Play("tap nextButton \n expect Coming soon \n tap prevButton \n until playButton");
    EXPECT_EQ(Selected().Chapter, last);
}

TEST_F(MainScreenTest, AnnouncesANewFeatureOnce) {
    Progress().Normal().SetChapter(4);
    Restart();
    Play("expect New features! \n until continueHint \n tap-at 540 200 \n wait 1");
    EXPECT_FALSE(Shows("New features!"));
    Play("restart \n wait 2");
    EXPECT_FALSE(Shows("New features!"));
}

// The features that open with later chapters announce themselves as the first ones do, each with its own name.
TEST_F(MainScreenTest, LaterFeaturesAnnounceThemselvesAsTheirChaptersAreReached) {
    const std::pair<int, const char*> features[] = {
        {5, "Hero Pass"}, {16, "Adventure"}, {18, "Arena"}, {21, "Boss Brawl"}, {24, "Load-outs"}};
    for (const auto& [chapter, name] : features) {
        SCOPED_TRACE(name);
        SkipToChapter(*this, chapter - 1);
        Progress().Normal().SetChapter(chapter);
        Restart();
        Play(std::string("until feature_unlocked_panel \n wait 3 \n expect New feature! \n expect ") + name +
             "\n tap feature_unlocked_panel/raycastBlockerCloseButton \n until-gone feature_unlocked_panel");
    }
}

// Back from a run that opened a feature, a greeting panel holds back the news, and the news the gains: one
// celebration at a time, each whole.
TEST_F(MainScreenTest, GainsOfARunFlyInOnlyOnceTheNewsThatAPanelHeldBackHasClosed) {
    Play("chapter 3 \n run --chapter 3 \n strength 10 \n autoplay 20");
    Resolve<IFlagsPersistence>().SetUpdateNotification(true);
    Play("win \n results \n tap openChestButton \n wait 3 \n tap openChestButton \n wait 3 \n"
         "tap ChapterCompletePanel/closeButton \n until communityButton \n wait 3");
    // A new player's first runs bring no lucky wheel.
    EXPECT_EQ(Find("normal_panel"), nullptr);
    const LongDelayedReactive& coins = Resolve<ICurrenciesPersistence>().GetDelayed(CurrencyType::Coins);
    const auto landed = [&] { return coins.DelayedAmount().Value() == coins.Amount().Value(); };
    ASSERT_FALSE(landed());

    Play("key back \n expect New features! \n wait 3");
    EXPECT_FALSE(landed());
    Play("until continueHint \n tap-at 540 200 \n wait 0.3");
    EXPECT_FALSE(landed());
    // The chapter's question about a rating waits for a run beyond a new player's first ones.
    Play("wait 5");
    EXPECT_FALSE(Shows("New features!"));
    EXPECT_EQ(Find("rate_us_panel"), nullptr);
    EXPECT_EQ(Find("normal_panel"), nullptr);
    EXPECT_TRUE(landed());
    EXPECT_TRUE(Resolve<IFlagsPersistence>().RateUsPending());
}

// The question about rating the game, which the rewards of chapter 3 bring, opens as the news closes, while the gains
// would begin to fly: they wait for it to close, rather than cover its text and buttons.
TEST_F(MainScreenTest, GainsDoNotFlyOverAPanelThatOpensAsTheNewsCloses) {
    // Past a new player's first runs, which the pace of unasked panels keeps quiet.
    Progress().RunsStarted().Set(4);
    Progress().Normal().SetChapter(4);
    Restart();
    Play("expect New features!");
    // As a run's coins are: counted, and shown once they have flown in.
    Resolve<ICurrenciesPersistence>().AddCurrency(500, CurrencyType::Coins, false);
    const LongDelayedReactive& coins = Resolve<ICurrenciesPersistence>().GetDelayed(CurrencyType::Coins);
    const auto landed = [&] { return coins.DelayedAmount().Value() == coins.Amount().Value(); };

    Play("until continueHint \n tap-at 540 200 \n until rateUsButton 10 \n wait 3");
    EXPECT_FALSE(landed());
    Play("tap closeExtraButton \n until-gone rateUsButton \n wait 3");
    EXPECT_TRUE(landed());
}

// What a panel over the main screen pays, it shows itself: a wheel spun as soon as it has opened turns with its prize
// still to come, and the main screen's catch-up, which follows the opening, does not fly it in meanwhile.
TEST_F(MainScreenTest, GainsOfAPanelOverTheMainScreenAreLeftToThePanel) {
    Play("chapter 4 \n wait 2 \n tap 4d 17h \n until spinOnceButton \n"
         "currency EventLuckyWheelCurrencyNormal 30 \n tap spinOnceButton");
    auto& currencies = Resolve<ICurrenciesPersistence>();
    std::vector<std::pair<CurrencyType, std::int64_t>> unshown;
    for (const CurrencyType currency : currencies.Currencies()) {
        const LongDelayedReactive& held = currencies.GetDelayed(currency);
        if (held.Amount().Value() > held.DelayedAmount().Value())
            unshown.emplace_back(currency, held.DelayedAmount().Value());
    }
    ASSERT_FALSE(unshown.empty()) << "the spin paid no currency";
    for (int step = 0; step < 20; ++step) {
        Play("wait 0.1");
        ASSERT_TRUE(Find("fastForwardAnimationButton")->IsActive()) << "the wheel stopped at " << step;
        for (const auto& [currency, shown] : unshown)
            EXPECT_EQ(currencies.GetDelayed(currency).DelayedAmount().Value(), shown)
                << EnumName(currency) << " at " << step;
    }
}

// A panel that opens while the catch-up flies, as an event's summary may as its new period begins, is not flown over:
// the counters take the rest at once.
TEST_F(MainScreenTest, APanelThatOpensEndsTheCatchUpsFlight) {
    Play("wait 3");
    Resolve<ICurrenciesPersistence>().AddCurrency(500, CurrencyType::Coins, false);
    const LongDelayedReactive& coins = Resolve<ICurrenciesPersistence>().GetDelayed(CurrencyType::Coins);
    Play("tap settingsButton \n wait 1 \n key back \n wait 0.7");
    ASSERT_TRUE(Resolve<IParticlesService>().IsFlying(CurrencyType::Coins));
    Play("tap settingsButton \n wait 0.1");
    EXPECT_FALSE(Resolve<IParticlesService>().IsFlying(CurrencyType::Coins));
    EXPECT_EQ(coins.DelayedAmount().Value(), coins.Amount().Value());
}

// Every button is added by its feature now; a second feature on the guild's button shows the rules on their own.
TEST_F(MainScreenTest, AButtonIsLockedUntilItsChapterAndShowsItsCount) {
    int opened = 0;
    Resolve<IMainScreenButtons>().Add(MainScreenButtonId::Guild, [&] { ++opened; },
                                      {.UnlockChapter = 2, .NotificationCount = ConstantProperty<101>()});
    Play("tap guildButton \n expect Reach chapter 2");
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(Shows("99+"));
    Progress().Normal().SetChapter(2);
    // The chapter also opens equipment, whose chest lesson would mask the button.
    Resolve<ITutorialModel>()[TutorialStepId::ClaimChest].Complete();
    Play("tap guildButton \n expect 99+");
    EXPECT_EQ(opened, 1);
}

TEST_F(MainScreenTest, ATutorialStepMasksAllButItsButtonUntilCompletedForGood) {
    const auto step = [this]() -> TutorialStep& {
        return static_cast<TutorialStep&>(Resolve<ITutorialModel>()[TutorialStepId::ClaimChest]);
    };
    Resolve<IMainScreenButtons>().Add(MainScreenButtonId::Shop, [&] { step().Complete(); },
                                      {.TutorialSteps = {TutorialStepId::ClaimChest}});
    const auto& isMasked = Resolve<IRaycastMaskBlockerService>().IsBlocked();
    step().SetEnabled(true);
    Play("wait 0.2 \n expect Tap here!");
    EXPECT_TRUE(isMasked.Value());
    Play("tap shopButton \n wait 0.1");
    EXPECT_FALSE(isMasked.Value());

    Restart();
    step().SetEnabled(true);
    EXPECT_EQ(step().State().Value(), TutorialState::Completed);
    EXPECT_FALSE(Resolve<ITutorialModel>().AnyTutorialActive().Value());
}

TEST_F(MainScreenTest, ALessonHoldsTheBackButtonOnlyWhileItMasksTheMainScreen) {
    // Gems enough for a hero keep the lesson on unlocking active wherever the player goes.
    Play("chapter 4 \n currency Gems 100 \n expect Unlock");
    Press(Key::Escape);
    EXPECT_EQ(Phone().MovesToBackground, 0);

    Play("link brk://brackwold?loginStreak \n until currentBonusText \n wait 1");
    Press(Key::Escape);
    Play("until-gone panel \n expect Unlock");
    Play("run \n until pauseButton \n wait 1");
    Press(Key::Escape);
    Play("expect Give up");
    EXPECT_TRUE(Resolve<ITutorialModel>()[TutorialStepId::UnlockHero].Active().Value());
}

// The offers' row stands over the talents and the shop: kept clear of it, a lesson's bubble stood above the row, its
// tail on an offer's timer, though the mask dims the row and only the button takes a tap.
TEST_F(MainScreenTest, ALessonsBubbleStandsByItsButtonOverWhatTheMaskDims) {
    const int chapter = Resolve<const FeatureUnlockConfig>().TalentsUnlockChapter;
    Progress().Normal().SetChapter(chapter);
    Play("currency Coins 5000 \n restart \n until continueHint \n wait 2 \n tap raycastBlockerCloseButton \n "
         "wait 1 \n expect Tap here!");
    ASSERT_TRUE(Find("offerBubbles/bubble"));
    Node* top = Find("pointer");
    ASSERT_NE(top, nullptr);
    while (top->Parent())
        top = top->Parent();
    int shown = 0;
    for (const TutorialBubble* bubble : top->GetAllInChildren<TutorialBubble>()) {
        if (!bubble->IsShowing())
            continue;
        ++shown;
        const Rect target = bubble->TargetRect();
        EXPECT_EQ(target, Widget::Of(*Find("talentsButton")).WorldRect());
        // Its gap, and the height to which it floats.
        EXPECT_LE(bubble->BubbleRect().Min.Y - target.Max.Y, 48 + 22 + 1);
        EXPECT_FALSE(bubble->BubbleRect().Overlaps(target));
    }
    EXPECT_EQ(shown, 1);
}

} // namespace

} // namespace brackwold
