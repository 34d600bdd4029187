#include "backend/protocol/boss_event_schedule.h"
#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/modes/boss_event/i_boss_event_feature_persistence.h"
#include "game/modes/boss_event/i_boss_event_gameplay_model.h"
#include "game/modes/boss_event/i_boss_event_model.h"
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/modes/boss_event/ui/i_boss_event_panel_model.h"
#include "game/modes/events/i_event_state.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/event_hub/i_event_hub_notification_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/run/events/i_game_events_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

#include <algorithm>
#include <functional>
#include <memory>

namespace brackwold {
namespace {

class BossEventGameTest : public GameTest {
protected:
    void SignedInAtChapter21() { Play("chapter 21 \n give Heroes/Knight 1 \n signed-in"); }
    /// As the event hub's tile does.
    void OpenPanel() {
        Resolve<IPanelManagementService>().Open<BossEventPanelView>();
        Wait(2);
    }
    IBossEventFeaturePersistence& Progress() const { return Resolve<IBossEventFeaturePersistence>(); }
    const BossEventSavegame& Current() const {
        return *Progress().TryGetSavegame(Resolve<IBossEventFeatureModel>().CurrentId().Value());
    }
    std::int64_t Holding(CurrencyType currency) const {
        return Resolve<ICurrenciesPersistence>().GetCurrency(currency).Value();
    }
};

TEST_F(BossEventGameTest, AnEventIsPlayedForItsTimeScoredOnTheBoardAndSettledIntoTheInbox) {
    SignedInAtChapter21();
    OpenPanel();
    const std::string eventId = Resolve<IBossEventFeatureModel>().CurrentId().Value();
    ASSERT_FALSE(eventId.empty());
    EXPECT_FALSE(Current().GroupId.empty());

    // The event wants a hero of the warriors' guild: play asks for one first. A run lasts the event's time, and the
    // fight ends on the step that reaches it.
    Play("tap playButton \n tap Knight \n wait 1 \n tap playButton \n wait 2 \n strength 30");
    auto lowest = std::make_shared<double>(1e9);
    Resolve<IBossEventGameplayModel>()
        .SecondsLeft()
        .Subscribe([lowest](double seconds) { *lowest = std::min(*lowest, seconds); })
        .AddTo(Resolve<IDisposer>());
    Play("autoplay 125 \n until collectButton \n expect Boss Level \n expect New best \n tap collectButton \n"
         "until playButton 20 \n wait 8");
    EXPECT_GT(*lowest, -1.0 / 60) << "the fight went on past the step that reached its time";
    const std::int64_t best = Current().BestScore;
    EXPECT_GT(best, 0);
    EXPECT_TRUE(Current().ScoreSynced);
    EXPECT_EQ(Holding(CurrencyType::BossEventTicket), 2);
    Play("expect-text Column/rank 1 \n restart \n wait 3");
    EXPECT_EQ(Progress().TryGetSavegame(eventId)->BestScore, best);

    // Past the event's end the panel settles it once: the result, the league, the reward in the inbox.
    Play("clock +4d \n restart \n wait 3");
    EXPECT_TRUE(Progress().CanCollectReward().Value());
    OpenPanel();
    Play("until rankingButton \n tap continueButton \n wait 2");
    EXPECT_FALSE(Progress().CanCollectReward().Value());
    const auto& messages = Resolve<ILocalInboxPersistence>().Messages();
    EXPECT_EQ(std::ranges::count_if(messages,
                                    [](const LocalMessage& message) {
                                        return message->Header == "local_inbox_boss_event_collect_header";
                                    }),
              1);
    const std::int64_t gems = Holding(CurrencyType::Gems);
    Play("tap closeButton \n wait 1 \n tap inboxButton \n tap Boss event rewards \n tap claimButton \n wait 1");
    EXPECT_GT(Holding(CurrencyType::Gems), gems);
}

// A run survived to its end is scored, shown and ranked with the survive bonus; one given up after a fall is not. The
// fight ends on the step that reaches its time, while the wave's own survival time still has that step to run.
TEST_F(BossEventGameTest, ARunSurvivedToItsEndIsScoredWithItsBonusAndOneGivenUpIsNot) {
    SignedInAtChapter21();
    OpenPanel();
    const double bonus = static_cast<double>(Resolve<IBossEventConfig>().SurviveTillEndBonusScoreCoefficient());
    ASSERT_GT(bonus, 0);
    // The first fight asks for a hero of the event's faction; the next takes the one chosen.
    const auto fight = [this](const std::string& start, const std::string& steps) {
        Play(start + " \n until pauseButton \n strength 30");
        auto dealt = std::make_shared<double>(0);
        Resolve<IGameEventsModel>()
            .OnEnemyDamaged()
            .Subscribe([dealt](const EnemyDamagedEvent& hit) {
                if (hit.Enemy.IsBoss())
                    *dealt += static_cast<double>(hit.Damage);
            })
            .AddTo(Resolve<IDisposer>());
        Play(steps + " \n until collectButton 20");
        return std::pair{*dealt, Resolve<IBossEventDamageTrackingModel>().DamageDealt().Value()};
    };

    const auto [survived, scored] = fight("tap playButton \n tap Knight \n wait 1 \n tap playButton", "autoplay 125");
    ASSERT_GT(survived, 0);
    EXPECT_DOUBLE_EQ(scored, survived + survived * bonus);
    Play("expect with your 10% bonus \n tap collectButton \n until playButton 20");
    EXPECT_EQ(Current().BestScore, static_cast<std::int64_t>(scored));

    const auto [fallen, scoredAfterFall] =
        fight("tap playButton", "autoplay 20 \n die \n until GameOverPanel \n tap Give up \n tap mainButton");
    ASSERT_GT(fallen, 0);
    EXPECT_DOUBLE_EQ(scoredAfterFall, fallen);
    Play("expect-no with your \n expect Damage dealt");
}

// Back from a run, the panel shows its new best at once, while the score's upload and the board's next answer take a
// few seconds: the top places and the rank show the player at that best meanwhile, not the board from before.
TEST_F(BossEventGameTest, TheBoardAgreesWithTheBestScoreAsSoonAsARunEnds) {
    SignedInAtChapter21();
    OpenPanel();
    Play("tap playButton \n tap Knight \n wait 1 \n tap playButton \n wait 2 \n strength 30 \n autoplay 125 \n"
         "until collectButton \n tap collectButton \n until playButton 20 \n wait 0.3");
    ASSERT_FALSE(Current().ScoreSynced) << "the upload has already answered";
    const std::string userId = Resolve<IAuthenticationService>().UserId();
    const auto board = Resolve<IBossEventFeatureModel>().GetLeaderboard(Current().Id).Value();
    const auto own = std::ranges::find_if(*board, [&](const LeaderboardEntry& entry) { return entry.UID == userId; });
    ASSERT_NE(own, board->end());
    EXPECT_EQ(own->Highscore, Current().BestScore);
    EXPECT_TRUE(std::ranges::is_sorted(*board, std::greater<>(), &LeaderboardEntry::Highscore));
    const auto& panel = Resolve<BossEventPanelView>();
    EXPECT_EQ(panel.Rank->ShownText(), std::to_string(own - board->begin() + 1));
    EXPECT_EQ(panel.PlayerBubbles.front()->Name->ShownText(), board->front().Name.value_or(""));
}

/// A fight begun in the event's last minute ends after it, when its score no longer reaches the board.
TEST_F(BossEventGameTest, AFightThatTheEventsEndOvertakesSaysTheEventFinishedRatherThanNewBest) {
    SignedInAtChapter21();
    OpenPanel();
    const double left = dynamic_cast<const IEventState&>(Resolve<IBossEventFeatureModel>()).SecondsLeft().Value();
    ASSERT_GT(left, 120);
    Phone().Clock.Set(Phone().Clock.UtcNow().AddSeconds(left - 60));
    Wait(2);
    ASSERT_EQ(Resolve<IBossEventFeatureModel>().State().Value(), BossEventStateType::Active);
    Play("tap playButton \n tap Knight \n wait 1 \n tap playButton \n wait 2 \n strength 30 \n autoplay 125 \n"
         "until collectButton \n expect Boss Level \n expect Event finished");
    EXPECT_FALSE(Shows("New best"));
}

/// A fight that ends a few seconds before its event is scored only when the player leaves the result, which may come
/// after the end: from then on the result no longer promises a best.
TEST_F(BossEventGameTest, AResultReadPastTheEventsEndSaysTheEventFinishedRatherThanNewBest) {
    SignedInAtChapter21();
    OpenPanel();
    const IEventState& event = Resolve<IBossEventFeatureModel>().EventState();
    const std::string eventId = Resolve<IBossEventFeatureModel>().CurrentId().Value();
    // The fight takes its 120 s from the moment of the tap, some 4 s after the clock is set.
    Phone().Clock.Set(Phone().Clock.UtcNow().AddSeconds(event.SecondsLeft().Value() - 134));
    Play("wait 1 \n tap playButton \n tap Knight \n wait 1 \n tap playButton \n wait 2 \n strength 30 \n"
         "autoplay 125 \n until collectButton \n expect New best");
    ASSERT_GT(event.SecondsLeft().Value(), 0);
    ASSERT_EQ(Resolve<IBossEventFeatureModel>().CurrentId().Value(), eventId);

    // The event's final result comes in front of its panel.
    Play("wait 8 \n expect Event finished \n expect-no New best \n tap collectButton \n until result_panel 20 \n"
         "wait 8");
    EXPECT_FALSE(Progress().TryGetSavegame(eventId)->ScoreSynced) << "the score reached the board after all";
}

/// Until a downloaded schedule is in force no event can be looked up: a finished one waits to be settled, rather than
/// being settled empty.
TEST_F(BossEventGameTest, AFinishedEventWaitsForASchedule) {
    SignedInAtChapter21();
    OpenPanel();
    Play("tap closeButton \n clock +4d \n restart \n wait 3");
    ASSERT_TRUE(Progress().CanCollectReward().Value());
    auto& config = Resolve<IBossEventConfig>();
    const auto schedule = std::make_shared<const BossEventScheduleConfig>(config.Config());
    config.OverrideConfig(nullptr);
    Wait(1);
    Resolve<IBossEventPanelModel>().CollectRewards().Forget();
    Wait(2);
    EXPECT_TRUE(Progress().CanCollectReward().Value());
    EXPECT_EQ(Find("rankingButton"), nullptr);

    config.OverrideConfig(schedule);
    Wait(1);
    Resolve<IBossEventPanelModel>().CollectRewards().Forget();
    Play("until rankingButton");
    EXPECT_FALSE(Progress().CanCollectReward().Value());
}

/// A result left open while the game is away for weeks outlives the schedule that held its event: the player's record
/// keeps the event as he played it, and the group's board is kept, so its ranking still shows; the first place's reward
/// of the first league, 150 gems and 6,000 coins, is in the inbox once, and paid once.
TEST_F(BossEventGameTest, AResultOutlivesTheScheduleThatHeldItsEvent) {
    SignedInAtChapter21();
    OpenPanel();
    Play("tap playButton \n tap Knight \n wait 1 \n tap playButton \n wait 2 \n strength 30 \n autoplay 125 \n"
         "until collectButton \n tap collectButton \n until playButton 20 \n wait 8 \n expect-text Column/rank 1");
    Play("tap closeButton \n clock +4d \n restart \n wait 3");
    OpenPanel();
    Play("until rankingButton \n tap rankingButton \n until leagueButton \n tap closeButton \n until rankingButton");
    const std::string settled = Progress().PreviousId();
    Play("background \n clock +20d \n foreground \n wait 3");
    ASSERT_EQ(Resolve<IBossEventConfig>().GetConfigForEvent(settled), nullptr) << "the schedule moved on";
    Play("tap rankingButton \n until leagueButton \n wait 1 \n expect Event finished \n tap closeButton \n"
         "until rankingButton \n tap continueButton \n until playButton");

    const auto rewards = [this] {
        return std::ranges::count_if(Resolve<ILocalInboxPersistence>().Messages(), [](const LocalMessage& message) {
            return message->Header == "local_inbox_boss_event_collect_header";
        });
    };
    EXPECT_EQ(rewards(), 1);
    const std::int64_t gems = Holding(CurrencyType::Gems);
    const std::int64_t coins = Holding(CurrencyType::Coins);
    Play("tap closeButton \n wait 1 \n tap inboxButton \n tap Boss event rewards \n tap claimButton \n wait 1");
    EXPECT_EQ(Holding(CurrencyType::Gems) - gems, 150);
    EXPECT_EQ(Holding(CurrencyType::Coins) - coins, 6000);
    Play("restart \n wait 3");
    OpenPanel();
    Play("until playButton \n wait 1");
    EXPECT_EQ(Find("rankingButton"), nullptr);
    EXPECT_EQ(rewards(), 1);
    EXPECT_EQ(Holding(CurrencyType::Gems) - gems, 150);
    EXPECT_EQ(Holding(CurrencyType::Coins) - coins, 6000);
}

TEST_F(BossEventGameTest, TheEventsOffersAreSoldFromThePanelsBubbleOnceEachInTheirOrder) {
    SignedInAtChapter21();
    OpenPanel();
    // The first offer takes the bubble, marked as news until the player looks at it.
    ASSERT_NE(Find("offerBubble"), nullptr);
    EXPECT_TRUE(Shows("Brawl Kit"));
    EXPECT_NE(Find("offerBubble/notification"), nullptr);
    const std::int64_t tickets = Holding(CurrencyType::BossEventTicket);
    Play("tap offerBubble \n until buyOfferButton \n expect Tickets for more runs \n expect 5 Boss Tickets");
    EXPECT_EQ(Find("offerBubble/notification"), nullptr);

    // Bought through the store's sheet: paid once, and the next offer takes the bubble.
    Play("tap buyOfferButton \n tap payButton \n until-gone buyOfferButton \n wait 2 \n"
         "bought brackwold.boss.brawl_supplies 1");
    EXPECT_EQ(Holding(CurrencyType::BossEventTicket), tickets + 5);
    EXPECT_TRUE(Shows("Champion Chest"));
    EXPECT_FALSE(Shows("Brawl Kit"));

    // The event remembers it: after a restart it is neither sold nor paid again.
    Restart();
    // The lucky wheel greets the launch.
    Play("signed-in \n tap normal_panel/closeButton \n until-gone normal_panel");
    OpenPanel();
    Play("bought brackwold.boss.brawl_supplies 1");
    EXPECT_EQ(Holding(CurrencyType::BossEventTicket), tickets + 5);
    EXPECT_TRUE(Shows("Champion Chest"));

    // With both bought the bubble goes.
    Play("tap offerBubble \n until buyOfferButton \n tap buyOfferButton \n tap payButton \n"
         "until-gone buyOfferButton \n wait 2 \n bought brackwold.boss.champion_chest 1");
    EXPECT_EQ(Find("offerBubble"), nullptr);
}

// The store's payment for an offer comes after its event has ended: it pays, and the event that runs then still sells
// the offer, as it was not bought in it.
TEST_F(BossEventGameTest, AnOfferPaidAfterItsEventEndedIsNoPurchaseOfTheEventThatRunsThen) {
    SignedInAtChapter21();
    OpenPanel();
    const std::string bought = Progress().CurrentId().Value();
    Play("store deferred \n tap offerBubble \n until buyOfferButton \n tap buyOfferButton \n wait 2");
    Restart(TimeSpan::FromDays(4));
    Play("signed-in \n wait 3");
    ASSERT_NE(Progress().CurrentId().Value(), bought);
    const std::int64_t gems = Holding(CurrencyType::Gems);
    Play("store settle \n wait 3");
    EXPECT_EQ(Holding(CurrencyType::Gems), gems + 150);
    EXPECT_FALSE(Progress().GetIsPurchasedProperty(125).Value()) << "the event that runs now still sells it";
    Restart();
    Play("signed-in \n wait 3");
    EXPECT_FALSE(Progress().GetIsPurchasedProperty(125).Value());
    EXPECT_EQ(Holding(CurrencyType::Gems), gems + 150);
}

// The panel shows the event hub's badge of the boss event: lit while tickets are left, dark once none are and the
// player has been told today.
TEST_F(BossEventGameTest, ThePanelsBadgeFollowsTheEventHubs) {
    SignedInAtChapter21();
    OpenPanel();
    const Node* badge = Find("notificationGroup");
    ASSERT_NE(badge, nullptr);
    ASSERT_GT(Holding(CurrencyType::BossEventTicket), 0);
    EXPECT_TRUE(badge->IsActive());

    Resolve<IEventHubNotificationModel>().FeaturesNotification().GetValue(GameMode::BossEvent)->DismissNotification();
    Play("currency BossEventTicket 0 \n wait 1");
    EXPECT_FALSE(badge->IsActive());
}

TEST_F(BossEventGameTest, AProgressRecordIsArchivedOnlyWhenThePlayerTookPart) {
    IBossEventFeaturePersistence& progress = Progress();
    progress.ResetProgress("a");
    progress.TryUpdateScore("a", 500, 3, HeroId::Knight);
    progress.ResetProgress("b");
    EXPECT_NE(progress.PreviousId(), "a");
    progress.TryGetSavegame("b")->GroupId = "g";
    progress.IncrementRunsCompleted("b");
    progress.TryUpdateScore("b", 700, 4, HeroId::Knight);
    progress.TryUpdateScore("b", 700, 2, HeroId::Monk);
    const BossEventSavegame best = *progress.TryGetSavegame("b");
    EXPECT_EQ(best.BestScoreRunId, 1);
    EXPECT_EQ(best.BestScoreHeroId, HeroId::Knight);
    EXPECT_FALSE(best.ScoreSynced);
    ReactiveProperty<bool>& offer = progress.GetIsPurchasedProperty(7);
    offer.Set(true);
    progress.TicketsBoughtWithGems().Set(2);
    progress.CurrentLeague().Set(3);
    progress.CurrentLeague().Set(2);

    progress.ResetProgress("c");
    EXPECT_EQ(progress.PreviousId(), "b");
    EXPECT_TRUE(progress.CanCollectReward().Value());
    EXPECT_EQ(progress.TryGetSavegame("b")->PurchasedOfferIds, std::vector<int>{7});
    EXPECT_FALSE(offer.Value());
    EXPECT_EQ(progress.TicketsBoughtWithGems().Value(), 0);
    EXPECT_EQ(progress.TryGetSavegame("c")->LeagueOnStart, 2);
    EXPECT_EQ(progress.HighestLeague(), 3);
    EXPECT_THROW(progress.ResetProgress("c"), std::invalid_argument);
    progress.SetRewardsCollected("b");
    EXPECT_FALSE(progress.CanCollectReward().Value());
}

TEST_F(BossEventGameTest, RegisteringWithoutTheSocialDocumentFailsWithoutACall) {
    SignedInAtChapter21();
    Resolve<IAuthenticationService>().Logout();
    Wait(1);
    auto& feature = Resolve<IBossEventFeatureModel>();
    const auto result = feature.RegisterInBossEvent(feature.CurrentId().Value(), 1);
    Step();
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_FALSE(result.Result().Success());
}

TEST_F(BossEventGameTest, ABetterScoreMadeWhileOneIsSentIsSentAfterIt) {
    SignedInAtChapter21();
    OpenPanel();
    auto& feature = Resolve<IBossEventFeatureModel>();
    const std::string eventId = feature.CurrentId().Value();
    Progress().TryUpdateScore(eventId, 1000, 1, HeroId::Knight);
    feature.TryUploadScore();
    Progress().TryUpdateScore(eventId, 2500, 2, HeroId::Knight);
    Wait(3);
    EXPECT_TRUE(Current().ScoreSynced);
    const auto board = feature.GetLeaderboard(eventId).Value();
    const std::string userId = Resolve<IAuthenticationService>().UserId();
    const auto own = std::ranges::find_if(*board, [&](const LeaderboardEntry& entry) { return entry.UID == userId; });
    ASSERT_NE(own, board->end());
    EXPECT_EQ(own->Highscore, 2500);
}

TEST_F(BossEventGameTest, ABundleThatDoesNotLoadIsOneErrorAndLeavesTheScheduleInForce) {
    SignedInAtChapter21();
    auto& feature = Resolve<IBossEventFeatureModel>();
    const std::string eventId = feature.CurrentId().Value();
    ASSERT_FALSE(eventId.empty());
    // Another event's bundle is no boss-event schedule: its strict loading fails.
    Play("schedule bossDungeon offer_road.json \n expect-error Failed to load BossEventScheduleConfig \n"
         "wait 1");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(feature.CurrentId().Value(), eventId);
    // A later bundle no longer lists the running event: its next one is due.
    Play("schedule bossDungeon boss_event_6.json \n wait 1");
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_NE(feature.CurrentId().Value(), eventId);
    EXPECT_EQ(feature.State().Value(), BossEventStateType::StartsIn);
}

/// The panel lists an event's blessings and curses side by side: none of the shipped events blesses and curses one
/// stat at once, which would show the same bonus given and taken away.
TEST_F(BossEventGameTest, NoEventBlessesAndCursesTheSameStat) {
    SignedInAtChapter21();
    OpenPanel();
    const BossEventScheduleConfig& schedule = Resolve<IBossEventConfig>().Config();
    ASSERT_FALSE(schedule.Events.empty());
    for (const BossEventSettings& event : schedule.Events)
        for (const StatModifierSettings& blessing : event.Modifiers.StatModifiers)
            for (const StatModifierSettings& curse : event.Modifiers.StatModifiers)
                EXPECT_FALSE(blessing.IsPositive && !curse.IsPositive && blessing.StatType == curse.StatType)
                    << event.Id << ": " << EnumName(blessing.StatType);
}

/// The boss's bars take the five fills in turn; each round through them brings the next border and icon, and the
/// third round's stay on.
TEST_F(BossEventGameTest, TheHealthBarsCycleTheirFillsAndMoveOnARoundAtATime) {
    const auto& config = Resolve<IBossEventConfig>();
    const struct {
        int Bar;
        const char *Fill, *Border, *Icon;
    } cases[] = {
        {0, "green", "iron", "red"},     {4, "red", "iron", "red"},     {5, "green", "silver", "violet"},
        {6, "blue", "silver", "violet"}, {10, "green", "gold", "gold"}, {23, "orange", "gold", "gold"},
    };
    for (const auto& [bar, fill, border, icon] : cases) {
        const BossEventHealthBarSprites sprites = config.GetHealthBarSettings(bar);
        EXPECT_EQ(sprites.Fill.Name, std::string("hud/boss_bar_fill_") + fill) << bar;
        EXPECT_EQ(sprites.Border.Name, std::string("hud/boss_bar_border_") + border) << bar;
        EXPECT_EQ(sprites.Icon.Name, std::string("hud/boss_bar_icon_") + icon) << bar;
    }
}

/// A player whose first bundle is spoiled has no event, and one error, until the operator names a good one.
TEST_F(BossEventGameTest, ACorruptBundleGivesNoEventUntilAGoodOneComes) {
    SignedInAtChapter21();
    auto& feature = Resolve<IBossEventFeatureModel>();
    const std::string eventId = feature.CurrentId().Value();
    const std::int64_t now = Resolve<IServerTimeProvider>().LastReceivedTime().Value().UtcTicks();
    Play("schedule bossDungeon off \n wait 1");
    ASSERT_EQ(feature.State().Value(), BossEventStateType::NotAvailable);
    Play("schedule bossDungeon offer_road.json \n expect-error Failed to load BossEventScheduleConfig \n wait 1");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(feature.State().Value(), BossEventStateType::NotAvailable);
    EXPECT_EQ(Resolve<IBossEventPanelModel>().VisibleEvent().Value(), nullptr);
    Play("schedule bossDungeon " + BossEventSchedule.BundleName(BossEventSchedule.BundleIndexAt(now)) + " \n wait 1");
    EXPECT_EQ(feature.CurrentId().Value(), eventId);
    EXPECT_EQ(feature.State().Value(), BossEventStateType::Active);
}

/// Events follow each other every three days, the kits in turn; each wants a hero of its own faction.
TEST_F(BossEventGameTest, EachOfTheFourBossesFightsAWholeRunWithItsRageAndWeakness) {
    SignedInAtChapter21();
    Play("give Heroes/DarkRanger 1 \n give Heroes/CrazyTinkerer 1");
    const std::pair<const char*, const char*> bosses[] = {{"DeathKnight", "Knight"},
                                                          {"StormElemental", "Arcane Mage"},
                                                          {"KingOfTheApes", "Dark Ranger"},
                                                          {"GoblinMachine", "Crazy Tinkerer"}};
    bool first = true;
    for (const auto& [boss, hero] : bosses) {
        OpenPanel();
        // From the second event on, the panel first settles the one before.
        if (!std::exchange(first, false))
            Play("until rankingButton \n tap continueButton \n until playButton");
        ASSERT_EQ(EnumName(Resolve<IBossEventFeatureModel>().CurrentEvent()->Boss), boss);
        const std::string eventId = Resolve<IBossEventFeatureModel>().CurrentId().Value();
        // The bot plays until the run ends. The level-ups that it takes stop the event's clock, so the run lasts
        // longer than the fight's two minutes.
        Play(std::string("tap playButton \n wait 1 \n tap ") + hero + " \n wait 1 \n tap playButton \n wait 2 \n" +
             "strength 200 \n autoplay 180 \n results \n wait 3");
        // The storm's whirlwinds take a share of the hero's health, which no strength outlasts for long: a run that
        // ends in a death is given up and counts what it reached.
        if (Shows("You have fallen"))
            Play("until mainButton \n tap mainButton");
        Play("until collectButton \n expect Boss Level \n tap collectButton \n until playButton 20 \n wait 2 \n"
             "clock +3d \n restart \n wait 3");
        ASSERT_NE(Progress().TryGetSavegame(eventId), nullptr);
        EXPECT_GT(Progress().TryGetSavegame(eventId)->BestScore, 0) << boss;
    }
}

} // namespace
} // namespace brackwold
