/*
 * Checks when each event's badge lights and how the hub's badge sums them up. The fixture binds
 * fake states and a fake clock into a container of its own, with the real badge models on top, and
 * the tests reach a badge through the hub model by its game mode. A test changes a state, the
 * wallet, the pass or the day and then reads the badge. Dismissals last for the server's day, so
 * the clock decides when one runs out.
 */
#include "game/economy/i_currencies_persistence.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/event_hub/event_badges.h"
#include "game/online/event_hub/event_hub_notification_model.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/event_hub/event_states.h"

namespace brackwold {

namespace {

/// The five badges and the hub's over fake event states, a fake server clock and the real flags, wallet and adventure
/// savegame.
class EventBadgesTest : public GameTest {
protected:
    EventBadgesTest() {
        // Eight hours into a UTC day: 1,800,000,000 leaves 28,800 seconds over whole days. NextDay
        // adds a full day, so each step lands on the next date at the same hour.
        _clock.Now.Set(DateTimeOffset::FromUnixTimeSeconds(1'800'000'000));
        _scope.BindInterfacesToInstance<IServerTimeProvider>(_clock);
        BindStates(_scope, _states);
        // All five models are bound under the same interface, beside the hub model that hands them
        // out by mode. Start comes last, once the clock, the states and the models are all bound.
        _scope.BindInterfacesAsSingleTo<ArenaNotificationModel, IFeatureNotificationModel>();
        _scope.BindInterfacesAsSingleTo<AdventureNotificationModel, IFeatureNotificationModel>();
        _scope.BindInterfacesAsSingleTo<GuildMissionNotificationModel, IFeatureNotificationModel>();
        _scope.BindInterfacesAsSingleTo<DungeonNotificationModel, IFeatureNotificationModel>();
        _scope.BindInterfacesAsSingleTo<BossDungeonNotificationModel, IFeatureNotificationModel>();
        _scope.BindInterfacesAsSingleTo<EventHubNotificationModel, IEventHubNotificationModel>();
        _scope.Start();
    }
    ~EventBadgesTest() override { _scope.Dispose(); }

    // The mode must be one of those in the list of states below, since the search result is
    // dereferenced without a check.
    FakeEventState& State(GameMode mode) {
        return *std::ranges::find_if(_states, [mode](const auto& each) { return each.GameMode() == mode; });
    }
    IFeatureNotificationModel& Badge(GameMode mode) {
        return *_scope.Resolve<IEventHubNotificationModel>().FeaturesNotification().GetValue(mode);
    }
    bool Lit(GameMode mode) { return Badge(mode).ShowNotification().Value(); }
    bool HubLit() { return _scope.Resolve<IEventHubNotificationModel>().ShowNotification().Value(); }
    void SetTickets(CurrencyType currency, std::int64_t amount) {
        Resolve<ICurrenciesPersistence>().SetAmount(amount, currency);
    }
    void NextDay() { _clock.Now.Set(_clock.Now.Value().AddDays(1)); }

    // The clock and the states are declared before the container that binds them: members are
    // destroyed in reverse order, so the container goes first.
    FakeServerTime _clock;
    std::deque<FakeEventState> _states = MakeStates({{GameMode::Arena},
                                                     {GameMode::Adventure},
                                                     {GameMode::GuildMission},
                                                     {GameMode::Dungeon},
                                                     {GameMode::BossEvent}});
    /// Beside the main screen, whose own badges would join these.
    Container _scope{InnermostScope().Parent()};
};

TEST_F(EventBadgesTest, TicketEventsStayLitWithTicketsAndAreDismissedOnlyWithoutThem) {
    const std::pair<GameMode, CurrencyType> ticketEvents[] = {{GameMode::BossEvent, CurrencyType::BossEventTicket},
                                                              {GameMode::Dungeon, CurrencyType::DungeonEventTicket},
                                                              {GameMode::GuildMission, CurrencyType::GuildEventTicket}};
    for (const auto& [mode, tickets] : ticketEvents) {
        SCOPED_TRACE(fmt::format("{}", mode));
        SetTickets(tickets, 2);
        Badge(mode).DismissNotification();
        EXPECT_TRUE(Lit(mode)) << "tickets are left";
        SetTickets(tickets, 0);
        EXPECT_FALSE(Lit(mode)) << "dismissed today, and nothing left";
        // Going to -1 before the day turns makes the 0 that follows a real change of the amount.
        // The arena's test shows a badge that a new day alone does not light again.
        SetTickets(tickets, -1);
        EXPECT_FALSE(Lit(mode));
        NextDay();
        SetTickets(tickets, 0);
        EXPECT_TRUE(Lit(mode)) << "a new day";
        SetTickets(tickets, -1);
        EXPECT_FALSE(Lit(mode)) << "a negative amount never lights it";
        State(mode).Unlocked.Set(false);
        SetTickets(tickets, 3);
        EXPECT_FALSE(Lit(mode)) << "locked";
        // Unlocked again with three tickets in hand, so that the missing activity is the one
        // reason left for the badge to be dark.
        State(mode).Unlocked.Set(true);
        State(mode).Active.Set(false);
        EXPECT_FALSE(Lit(mode)) << "inactive";
    }
}

TEST_F(EventBadgesTest, ArenaIsDarkForTheRestOfTheDayItIsOpened) {
    EXPECT_TRUE(Lit(GameMode::Arena));
    Badge(GameMode::Arena).DismissNotification();
    EXPECT_FALSE(Lit(GameMode::Arena));
    NextDay();
    EXPECT_FALSE(Lit(GameMode::Arena)) << "it waits for one of its own inputs";
    // Finished ends at the value it began with; the two changes merely make the badge look at its
    // day again.
    State(GameMode::Arena).Finished.Set(true);
    State(GameMode::Arena).Finished.Set(false);
    EXPECT_TRUE(Lit(GameMode::Arena));
    State(GameMode::Arena).Finished.Set(true);
    EXPECT_FALSE(Lit(GameMode::Arena)) << "nothing left to play";
}

TEST_F(EventBadgesTest, AdventureFollowsItsPass) {
    struct Case {
        AdventurePassType Pass;
        std::int64_t Tickets;
        bool Dismissed;
        bool Lit;
    };
    // Without a pass, tickets or an undismissed day are enough: one ticket lights a dismissed
    // badge, and no ticket still lights an undismissed one. With Gold or Diamond both are needed:
    // Gold with no ticket is dark though undismissed, and Diamond with three is dark once
    // dismissed.
    const Case cases[] = {
        {AdventurePassType::None, 1, true, true},      {AdventurePassType::None, 0, false, true},
        {AdventurePassType::None, 0, true, false},     {AdventurePassType::Gold, 0, false, false},
        {AdventurePassType::Diamond, 0, false, false}, {AdventurePassType::Gold, 1, false, true},
        {AdventurePassType::Diamond, 3, true, false},
    };
    for (const Case& each : cases) {
        // A new day for each row, so that a dismissal in one, such as the first, does not carry
        // over into the next.
        NextDay();
        if (each.Dismissed)
            Badge(GameMode::Adventure).DismissNotification();
        Resolve<IAdventurePersistence>().AdventurePassState().Set(each.Pass);
        SetTickets(CurrencyType::AdventureTicket, each.Tickets);
        EXPECT_EQ(Lit(GameMode::Adventure), each.Lit)
            << fmt::format("{}, {} tickets, dismissed {}", each.Pass, each.Tickets, each.Dismissed);
    }
    // A pass outside the enum is refused with an exception and gets no answer of lit or dark.
    EXPECT_THROW(AdventureNotificationModel::PassCriterion(static_cast<AdventurePassType>(7), 1, true),
                 std::out_of_range);
}

TEST_F(EventBadgesTest, HubIsDarkOnlyWhenEveryBadgeIs) {
    for (FakeEventState& state : _states)
        state.Active.Set(false);
    EXPECT_FALSE(HubLit());
    State(GameMode::Arena).Active.Set(true);
    EXPECT_TRUE(HubLit());
    Badge(GameMode::Arena).DismissNotification();
    EXPECT_FALSE(HubLit());
    // The arena's dismissal still holds here, so the hub can be lit by the boss event's badge
    // alone.
    State(GameMode::BossEvent).Active.Set(true);
    EXPECT_TRUE(Lit(GameMode::BossEvent)) << "dismissing one leaves the others alone";
    EXPECT_TRUE(HubLit());
}

} // namespace

} // namespace brackwold
