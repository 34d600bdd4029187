#include "base/time/manual_clock.h"
#include "engine/canvas/image.h"
#include "game/economy/currencies_config.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_refillable_currency_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/meta/rewards/tiles/reward_item_view.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"
#include "game/modes/dungeon/panels/dungeon_event_panel_presenter.h"
#include "game/modes/dungeon/panels/dungeon_event_views.h"
#include "game/modes/dungeon/time_limited_event_persistence.h"
#include "game/modes/dungeon/time_limited_event_summary_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_presenter.h"
#include "game/shop/catalogue/i_iap_definition_data.h"
#include "game/shop/i_shop_model.h"
#include "game/shop/packages/i_iap_package_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/changed_tuning.h"
#include "tests/game/game_fixture.h"

namespace brackwold {
namespace {

/// The in-process backend runs a league event each week from a Monday; the device's clock starts on a Wednesday.
class LeagueEventTest : public GameTest {
protected:
    void SetUp() override { Play("chapter 6 \n wait 2"); }

    ITimeLimitedEventPersistence& Event() const { return Resolve<ITimeLimitedEventPersistence>(); }
    ICurrenciesPersistence& Currencies() const { return Resolve<ICurrenciesPersistence>(); }
    std::int64_t Experience() const { return Currencies().GetCurrency(CurrencyType::EventXp).Value(); }
    void Claimed(int count) const { Resolve<ICheatTimeLimitedEventPersistence>().SetRewardCollected(EventId(), count); }
    int EventId() const { return Event().EventID().Value(); }
    /// Moves the clock on to the next Monday's event, which the next answer of the settings announces.
    void NextWeek() {
        Phone().Clock.Set(Event().EndDateUtc().Value().AddMinutes(5));
        Wait(2);
    }
};

TEST_F(LeagueEventTest, TheWeeksEventStartsForAPlayerOfTheUnlockChapter) {
    EXPECT_TRUE(Resolve<ITimeLimitedEventModel>().IsActive().Value());
    EXPECT_EQ(Event().StartDateUtc().Value(), DateTimeOffset(2026, 6, 8));
    EXPECT_EQ(EventId(), 2026060801);
    EXPECT_GT(Resolve<ITimeLimitedEventModel>().SecondsLeft().Value(), 4 * 24 * 3600.0);
}

TEST_F(LeagueEventTest, TheNextEventMovesTheLeagueByTheMedalsClaimed) {
    // With four medals: all of them promote, one demotes, two or three keep the league, and so does none at all.
    const std::pair<std::optional<int>, int> cases[] = {{4, 4}, {1, 2}, {2, 3}, {3, 3}, {std::nullopt, 3}};
    for (const auto& [claimed, league] : cases) {
        Event().SetLeague(3);
        if (claimed)
            Claimed(*claimed);
        NextWeek();
        EXPECT_EQ(Event().CurrentLeague().Value(), league) << claimed.value_or(0);
        EXPECT_EQ(Event().RewardsClaimed().Value(), 0);
        EXPECT_EQ(EventId() % 100, league);
    }
    Event().SetLeague(99);
    EXPECT_EQ(Event().CurrentLeague().Value(), 10);
    EXPECT_EQ(Event().HighestLeague(), 10);
}

TEST_F(LeagueEventTest, AnEndingEventCollectsWhatTheRealBalanceBuys) {
    // A run's experience arrives before its counter has caught up; the medals it buys are not lost for that.
    Currencies().AddCurrency(260, CurrencyType::EventXp, false);
    auto& rewards = Resolve<ITimeLimitedEventRewardsModel>();
    EXPECT_FALSE(rewards.CanCollectReward().Value());
    const int ended = EventId();
    NextWeek();
    EXPECT_EQ(Event().EventsRewardsCollected().GetValueOrDefault(ended), 2);
    EXPECT_EQ(Experience(), 0);
    EXPECT_FALSE(Resolve<ITimeLimitedEventPersistence>().SummaryShown());
}

TEST_F(LeagueEventTest, MedalsAreClaimedInOrderOnceTheCounterShowsTheirCost) {
    auto& rewards = Resolve<ITimeLimitedEventRewardsModel>();
    Currencies().AddCurrency(160, CurrencyType::EventXp, false);
    EXPECT_FALSE(rewards.CanCollectReward().Value());
    Currencies().UpdateAllDelayed();
    ASSERT_TRUE(rewards.CanCollectReward().Value());
    EXPECT_FALSE(rewards.CollectReward().empty());
    EXPECT_EQ(Experience(), 100);
    EXPECT_EQ(rewards.EventXp().Value(), 160);
    Currencies().UpdateAllDelayed();
    ASSERT_TRUE(rewards.CanCollectReward().Value());
    rewards.CollectReward();
    EXPECT_EQ(Experience(), 10);
    EXPECT_EQ(rewards.RewardsClaimed().Value(), 2);
    EXPECT_FALSE(rewards.CanCollectReward().Value());

    // A claim that comes when the next medal is not afforded, or when every medal is claimed, pays nothing.
    EXPECT_TRUE(rewards.CollectReward().empty());
    EXPECT_EQ(Experience(), 10);
    EXPECT_EQ(rewards.RewardsClaimed().Value(), 2);
    Claimed(static_cast<int>(rewards.Rewards().size()));
    Currencies().AddCurrency(10'000, CurrencyType::EventXp, false);
    EXPECT_TRUE(rewards.CollectReward().empty());
    EXPECT_EQ(Experience(), 10'010);
}

TEST_F(LeagueEventTest, GemRunsGetDearerWithinAnEvent) {
    Play("currency DungeonEventTicket 0 \n give Gems 1000");
    auto& event = Resolve<ITimeLimitedEventModel>();
    EXPECT_EQ(event.PlayGemsCost(), 40);
    Event().TicketEventsBoughtWithGems().Set(2);
    EXPECT_EQ(event.PlayGemsCost(), 80);
    NextWeek();
    EXPECT_EQ(event.PlayGemsCost(), 40);
}

TEST_F(LeagueEventTest, AStepDownIsForAnActiveEventAndKeepsTheLeagueLeft) {
    Event().SetLeague(2);
    Claimed(1);
    const int left = EventId();
    Event().Demote();
    EXPECT_EQ(Event().CurrentLeague().Value(), 1);
    EXPECT_EQ(Event().PreviousLeague(), 2);
    EXPECT_EQ(Event().RewardsClaimed().Value(), 0);
    EXPECT_EQ(Event().EventsRewardsCollected().GetValueOrDefault(left), 1);
    EXPECT_EQ(Event().HighestLeague(), 2);

    Event().IsActive().Set(false);
    Event().Demote();
    EXPECT_EQ(Event().CurrentLeague().Value(), 1);
}

// A player may step down early in an event: below Bronze's experience, and once an event. The balance starts again.
TEST_F(LeagueEventTest, AVoluntaryStepDownIsBelowBronzeAndOnceAnEvent) {
    auto& rewards = Resolve<ITimeLimitedEventRewardsModel>();
    Event().SetLeague(3);
    const OrderedDictionary<int, TierReward> tiers = rewards.Rewards();
    const std::int64_t bronze = tiers.GetValueOrDefault(0).Cost.Amount + tiers.GetValueOrDefault(1).Cost.Amount;
    Currencies().SetAmount(bronze, CurrencyType::EventXp);
    EXPECT_FALSE(rewards.Demote());
    EXPECT_EQ(Event().CurrentLeague().Value(), 3);
    EXPECT_EQ(Experience(), bronze);

    Currencies().SetAmount(bronze - 1, CurrencyType::EventXp);
    EXPECT_TRUE(rewards.Demote());
    EXPECT_EQ(Event().CurrentLeague().Value(), 2);
    EXPECT_EQ(Experience(), 0);

    EXPECT_FALSE(rewards.Demote());
    EXPECT_EQ(Event().CurrentLeague().Value(), 2);
}

// The step-down rule has one owner, which the panel's button and the dialog both ask. In the first league there is
// nowhere to go: a step down there would wipe the balance and leave the league as it was.
TEST_F(LeagueEventTest, TheStepDownRuleWantsALowerLeagueAnEarlyEventAndNoStepYet) {
    struct Case {
        int league;
        std::int64_t belowBronze;
        bool steppedDown;
        bool allowed;
    };
    const Case cases[] = {
        {3, 1, false, true}, {2, 1, false, true}, {1, 1, false, false}, {3, 0, false, false}, {3, 1, true, false}};
    auto& rewards = Resolve<ITimeLimitedEventRewardsModel>();
    for (const auto& [league, belowBronze, steppedDown, allowed] : cases) {
        // A league set twice is one the player has not left in this event.
        Event().SetLeague(steppedDown ? league + 1 : league);
        Event().SetLeague(steppedDown ? league + 1 : league);
        if (steppedDown)
            Event().Demote();
        ASSERT_EQ(Event().CurrentLeague().Value(), league);
        const OrderedDictionary<int, TierReward> tiers = rewards.Rewards();
        const std::int64_t xp =
            tiers.GetValueOrDefault(0).Cost.Amount + tiers.GetValueOrDefault(1).Cost.Amount - belowBronze;
        Currencies().SetAmount(xp, CurrencyType::EventXp);
        const std::string row = "league " + std::to_string(league) + (steppedDown ? ", stepped down" : "");
        EXPECT_EQ(rewards.CanDemote(), allowed) << row;
        EXPECT_EQ(rewards.Demote(), allowed) << row;
        EXPECT_EQ(Event().CurrentLeague().Value(), allowed ? league - 1 : league) << row;
        EXPECT_EQ(Experience(), allowed ? 0 : xp) << row;
    }
}

// The step-down dialog asks the rewards model, and the event panel greets the player in the lower league.
TEST_F(LeagueEventTest, TheStepDownDialogMovesThePlayerDownAndShowsTheWelcome) {
    Event().SetLeague(2);
    Currencies().SetAmount(10, CurrencyType::EventXp);
    Play("tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n "
         "until-gone welcomeView \n tap demoteButton \n tap dialog/demoteButton \n until welcomeView \n wait 3 \n "
         "expect Demoted");
    EXPECT_EQ(Event().CurrentLeague().Value(), 1);
    EXPECT_EQ(Experience(), 0);
}

// With the panel open, a step down shows the lower league's medals at once: none of them is claimed there yet.
TEST_F(LeagueEventTest, AStepDownRebuildsTheOpenPanelsMedalsFromTheLowerLeague) {
    Event().SetLeague(2);
    Claimed(1);
    Play("tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n "
         "until-gone welcomeView \n wait 1");
    const auto& view = Resolve<DungeonEventPanelView>();
    const auto firstMedalGrey = [&view] {
        const std::vector<RewardItemView*> tiles =
            view.EventMedalViews[0]->RewardGroup().GetAllInChildren<RewardItemView>();
        return !tiles.empty() &&
               std::ranges::all_of(tiles, [](const RewardItemView* tile) { return tile->IconImage().IsGrey(); });
    };
    ASSERT_TRUE(firstMedalGrey());
    Event().Demote();
    EXPECT_FALSE(firstMedalGrey());
}

// The panel's bubbles sell the event's offers: the left one once a medal is won, the right one to any player; each
// offer once an event.
TEST_F(LeagueEventTest, TheEventsOffersAreSoldOnItsBubblesOnceAnEvent) {
    const auto bubble = [this](const char* name) {
        const Node* node = Find(name);
        return node && node->IsActive();
    };
    Play("tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n "
         "until-gone welcomeView \n until dungeonBubbleRight \n expect League Tickets");
    EXPECT_FALSE(bubble("dungeonBubbleLeft"));
    Claimed(1);
    Play("until dungeonBubbleLeft \n expect Medal Supplies \n tap dungeonBubbleRight \n until buyOfferButton \n "
         "expect More runs in this league event. \n tap buyOfferButton \n tap payButton \n until-gone buyOfferButton "
         "\n wait 2");
    EXPECT_EQ(Event().GetPurchasedAmount(121).Value(), 1);
    EXPECT_FALSE(bubble("dungeonBubbleRight"));
    EXPECT_TRUE(bubble("dungeonBubbleLeft"));

    NextWeek();
    for (IIapPackageModel* offer : Resolve<IShopModel>().AllIaps())
        if (offer->Definition().Id() == 121)
            EXPECT_TRUE(offer->AvailableForPurchase().Value()) << "the next event sells it again";
}

// The store's payment for an offer comes in the next week's event: it pays, and that event still sells the offer.
TEST_F(LeagueEventTest, AnOfferPaidAfterItsEventEndedIsNoPurchaseOfTheNextEvent) {
    Play("tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n "
         "until-gone welcomeView \n until dungeonBubbleRight \n store deferred \n tap dungeonBubbleRight \n"
         "until buyOfferButton \n tap buyOfferButton \n wait 2");
    const int bought = EventId();
    NextWeek();
    ASSERT_NE(EventId(), bought);
    const std::int64_t gems = Currencies().GetCurrency(CurrencyType::Gems).Value();
    Play("store settle \n wait 3");
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Gems).Value(), gems + 100);
    EXPECT_EQ(Event().GetPurchasedAmount(121).Value(), 0) << "the event that runs now still sells it";
    Play("restart \n wait 3");
    EXPECT_EQ(Event().GetPurchasedAmount(121).Value(), 0);
    EXPECT_EQ(Currencies().GetCurrency(CurrencyType::Gems).Value(), gems + 100);
}

// The medal list comes to rest on the medal to win next, whole in its window; every tile of a claimed medal is grey,
// its piece of equipment too.
TEST_F(LeagueEventTest, TheMedalListRestsOnTheNextMedalAndGreysWhatWasClaimed) {
    Claimed(3);
    Play("tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n "
         "until-gone welcomeView \n wait 1");
    const auto& view = Resolve<DungeonEventPanelView>();
    const Rect window = view.ScrollRect->WorldRect();
    const Rect gold = Widget::Of(view.EventMedalViews[3]->GetNode()).WorldRect();
    EXPECT_GE(gold.Min.Y, window.Min.Y - 1);
    EXPECT_LE(gold.Max.Y, window.Max.Y + 1);
    for (std::size_t medal = 0; medal < view.EventMedalViews.size(); ++medal) {
        const std::vector<RewardItemView*> tiles =
            view.EventMedalViews[medal]->RewardGroup().GetAllInChildren<RewardItemView>();
        ASSERT_FALSE(tiles.empty());
        for (const RewardItemView* tile : tiles)
            EXPECT_EQ(tile->IconImage().IsGrey(), medal < 3) << "medal " << medal;
    }
}

// Past the fourth medal the run's notice offers a skip, which a tap can reach and which ends the run.
TEST_F(LeagueEventTest, ARunPastItsLastMedalCanBeSkipped) {
    Play("tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n "
         "until-gone welcomeView \n tap playButton \n wait 3 \n strength 30");
    const auto skipShown = [this] {
        const Node* skip = Find("skipButton");
        return skip && skip->IsActive();
    };
    // The skip is offered for a few seconds, and a level-up's choice on the screen would take the tap.
    const auto mayTap = [&] { return skipShown() && !Resolve<IPanelManagementService>().AnyPanelsOpen().Value(); };
    for (int step = 0; step < 1200 && !mayTap(); ++step)
        Play("autoplay 0.25");
    ASSERT_TRUE(mayTap());
    // Its strip once held it at 64 units, below a finger's target.
    Play("expect-height skipButton 96 \n expect Gold medal reached! \n expect-no Your progress is saved \n "
         "tap skipButton");
    // The gems that the ended wave draws in may bring level-ups, whose choices stand before the summary.
    const auto summaryShown = [this] {
        const Node* progress = Find("eventProgressText");
        return progress && progress->IsActive();
    };
    // Only the level-ups are answered here: the summary's own button would start the next wave.
    const auto choosing = [this] {
        const Node* choices = Find("optionsParent");
        return choices && choices->IsActive();
    };
    for (int step = 0; step < 120 && !summaryShown(); ++step) {
        Play("wait 0.5");
        if (choosing() && !summaryShown())
            Play("tap option1");
    }
    Play("until eventProgressText \n expect Your progress is saved");
    EXPECT_FALSE(skipShown());
}

// Leaving a wave of the event, as the skip after the last medal does, ends it as a won wave would: with none of its
// enemies left, so that a boss does not fight on in a room that the next wave takes away.
TEST_F(LeagueEventTest, LeavingABossWaveLeavesNoBossBehind) {
    Play("tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n "
         "until-gone welcomeView \n tap playButton \n wait 3 \n strength 6");
    const auto& enemies = Resolve<IEnemySpawner>();
    const auto inBossFight = [&] {
        const ILevelModel& level = Resolve<ILevelModel>();
        return level.WaveType() == WaveType::Boss && level.WaveInProgress() && enemies.EnemyCount() > 0;
    };
    for (int second = 0; second < 400 && !inBossFight(); ++second)
        Play("autoplay 1");
    ASSERT_TRUE(inBossFight());
    Play("autoplay 3");
    Resolve<ILevelPresenter>().QuitLevel();
    EXPECT_EQ(enemies.EnemyCount(), 0);
    Play("autoplay 30");
}

TEST_F(LeagueEventTest, TheSummaryOfAnEventAcrossAMonthsTurnFindsItsBoard) {
    Phone().Clock.Set(DateTimeOffset(2026, 6, 30, 12));
    Wait(2);
    ASSERT_EQ(EventId(), 2026062901);
    Claimed(3);
    Resolve<IProgressPersistence>().TrySetBestScoreForChapter(EventId(), GameMode::Dungeon, 300);
    Wait(2);
    NextWeek();
    auto& summary = Resolve<ITimeLimitedEventSummaryModel>();
    EXPECT_TRUE(summary.SummaryAvailable().Value());
    EXPECT_EQ(summary.EventId(), 2026062901);
    EXPECT_EQ(summary.RewardTier(), 2);
    EXPECT_EQ(summary.BetterThan(), 100);
}

// A score made while signed out is put on the board with the next sign-in; the summary of its ended event waits for
// that, and does not look for the player before.
TEST_F(LeagueEventTest, TheSummaryOfAnEventPlayedSignedOutFindsTheScoreOnItsBoard) {
    Resolve<IAuthenticationService>().Logout();
    Wait(1);
    Claimed(2);
    Resolve<IProgressPersistence>().TrySetBestScoreForChapter(EventId(), GameMode::Dungeon, 300);
    NextWeek();
    Play("tap settingsButton \n tap signInButton \n wait 3");
    EXPECT_TRUE(Resolve<ITimeLimitedEventSummaryModel>().SummaryAvailable().Value());
}

// A run's waves pay its experience as they end; a run left after that, as when its resume is declined, has its kills
// on the event's board all the same, so that the medals they bought have a place to sum up.
TEST_F(LeagueEventTest, ARunLeftAfterAWaveKeepsItsKillsOnTheBoard) {
    Play("tap eventHubButton \n tap dungeonEvent/goButton \n until welcomeView \n wait 3 \n tap welcomeView \n "
         "until-gone welcomeView \n tap playButton \n wait 3 \n strength 6 \n autoplay 80 \n restart 1h \n "
         "tap abortButton \n wait 2");
    ASSERT_GE(Experience(), 60);
    const BestScore* best = Resolve<IProgressPersistence>().GetBestScores(GameMode::Dungeon).Find(EventId());
    ASSERT_NE(best, nullptr);
    EXPECT_GE(best->Score, 60);
    Claimed(1);
    NextWeek();
    EXPECT_TRUE(Resolve<ITimeLimitedEventSummaryModel>().SummaryAvailable().Value());
}

TEST_F(LeagueEventTest, TheDaysTicketsCountToTheMidnightOfTheirCalendarAcrossSummerTime) {
    // Central European summer time begins on 28 March 2027 at 02:00, and ends on 31 October at 03:00. The league's
    // tickets refill at midnight in UTC, when its weeks begin; a day of the device's own counts to its local midnight.
    Play("zone +01:00 2027-03-28T01:00 2027-10-31T01:00");
    struct Case {
        const char* Now;
        double ToUtcMidnight;
        double ToLocalMidnight;
    };
    const Case cases[] = {
        {"2027-03-28T00:30+01:00", 0.5 * 3600, 22.5 * 3600},
        {"2027-10-31T00:30+02:00", 1.5 * 3600, 24.5 * 3600},
        {"2026-12-31T23:30+01:00", 1.5 * 3600, 0.5 * 3600},
    };
    ChangedTuning<CurrenciesConfig> config{Resolve<CurrenciesConfig>()};
    for (const CurrencyAutoRefillType type :
         {CurrencyAutoRefillType::ServerMidnightUtc, CurrencyAutoRefillType::ServerMidnightLocal}) {
        config->AutoRefillableCurrencies.GetValue(CurrencyType::DungeonEventTicket).RefillType = type;
        Restart();
        const IRefillableCurrencyModel& tickets =
            **Resolve<IRefillableCurrencyModelPool>().Models().Find(CurrencyType::DungeonEventTicket);
        for (const Case& at : cases) {
            Play(fmt::format("clock {} \n wait 2", at.Now));
            EXPECT_NEAR(tickets.SecondsLeftToRefill().Value(),
                        type == CurrencyAutoRefillType::ServerMidnightUtc ? at.ToUtcMidnight : at.ToLocalMidnight, 3)
                << at.Now << ", " << EnumName(type);
        }
    }
}

TEST_F(LeagueEventTest, AfterTheLocalDaysTheFirstLaunchRefillsOnlyPastAMidnightInUtc) {
    // The league's tickets once refilled at the device's midnight. The savegame holds the server time of the last such
    // refill, which is read in UTC now: the first launch refills only when a midnight in UTC lies between, and the next
    // refill comes at the next one, with no local midnight between refilling anything.
    struct Case {
        const char* Zone;
        const char* Refilled;
        const char* Launched;
        bool Refills;
    };
    const Case cases[] = {
        // West of UTC, refilled in the evening, already the next day in UTC: the next morning is still that day.
        {"-05:00", "2029-01-15T21:00-05:00", "2029-01-16T08:00-05:00", false},
        // Refilled in the morning, launched in the evening after UTC's midnight: the same local day.
        {"-05:00", "2029-01-22T08:00-05:00", "2029-01-22T21:00-05:00", true},
        {"-08:00", "2029-01-29T15:00-08:00", "2029-01-29T17:00-08:00", true},
        // East of UTC, refilled just after the local midnight, still the day before in UTC.
        {"+09:00", "2029-02-05T01:00+09:00", "2029-02-05T10:00+09:00", true},
        {"+09:00", "2029-02-12T10:00+09:00", "2029-02-13T08:00+09:00", false},
    };
    ChangedTuning<CurrenciesConfig> config{Resolve<CurrenciesConfig>()};
    CurrencyAutoRefillType& refill =
        config->AutoRefillableCurrencies.GetValue(CurrencyType::DungeonEventTicket).RefillType;
    for (const Case& at : cases) {
        SCOPED_TRACE(fmt::format("at {}, refilled {}, launched {}", at.Zone, at.Refilled, at.Launched));
        refill = CurrencyAutoRefillType::ServerMidnightLocal;
        Play(fmt::format("zone {} \n restart \n currency DungeonEventTicket 0 \n clock {} \n wait 2 \n"
                         "holds DungeonEventTicket 2 \n currency DungeonEventTicket 0",
                         at.Zone, at.Refilled));
        refill = CurrencyAutoRefillType::ServerMidnightUtc;
        const DateTimeOffset launched = *DateTimeOffset::TryParse(at.Launched);
        Restart(launched - Phone().Clock.UtcNow());
        Play(fmt::format("wait 2 \n holds DungeonEventTicket {} \n currency DungeonEventTicket 0", at.Refills ? 2 : 0));
        const DateTimeOffset midnight = launched.ToUniversalTime().Date().AddDays(1);
        Play(fmt::format("clock {} \n wait 2 \n holds DungeonEventTicket 0 \n clock {} \n wait 2 \n"
                         "holds DungeonEventTicket 2",
                         midnight.AddMinutes(-2).ToString(), midnight.AddMinutes(1).ToString()));
    }
}

TEST(LeagueEventFigures, TheBarSitsOnAQuarterAtEachThreshold) {
    const std::vector<std::int64_t> thresholds{100, 250, 450, 700};
    const std::pair<std::int64_t, float> cases[] = {{0, 0},      {50, 0.125f}, {100, 0.25f}, {101, 0.351f},
                                                    {250, 0.5f}, {700, 1},     {900, 1}};
    for (const auto& [amount, fill] : cases)
        EXPECT_NEAR(DungeonEventPanelPresenter::CalculateFill(amount, thresholds), fill, 0.001f) << amount;
}

TEST(LeagueEventFigures, BetterThanRoundsHalvesToEven) {
    const std::tuple<int, int, int> cases[] = {{1, 1, 100}, {10, 1, 100}, {10, 10, 0}, {9, 2, 88}, {9, 8, 12}};
    for (const auto& [participants, position, share] : cases)
        EXPECT_EQ(TimeLimitedEventSummaryModel::BetterThanPercent(participants, position), share)
            << participants << " " << position;
    EXPECT_EQ(TimeLimitedEventPersistence::ParseEventId(DateTimeOffset(2024, 3, 5, 23), 2), 2024030502);
}

} // namespace
} // namespace brackwold
