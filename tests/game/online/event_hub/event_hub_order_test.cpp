/*
 * Checks how the event hub orders its modes, against fake states and a tuning given by each test.
 * Unlocked events come before locked ones, then active before inactive, then playable before those
 * with no entries left, and the configured list decides between events that are equal in all
 * three. Each order is built in a container of its own, started after the config, the states and
 * the model are bound and disposed of once the list is taken.
 */
#include "game/online/event_hub/event_hub_order_model.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/event_hub/event_states.h"
#include "tests/game/online/fake_cloud.h"

namespace brackwold {

namespace {

// Builds the order model afresh for each set of states and tuning, so that no case sees the
// bindings of another.
class EventHubOrderTest : public GameTest {
protected:
    /// Below the savegame's scope, where the features bind their own states.
    Container* Root() { return InnermostScope().Parent()->Parent(); }

    /// The order of these states under the given tuning, with the states' own order as the last word.
    std::vector<GameMode> OrderOf(const std::vector<StateSpec>& specs, std::vector<GameMode> configured) {
        std::deque<FakeEventState> states = MakeStates(specs);
        GameModeConfig config;
        config.EventHubGameModeOrder = std::move(configured);
        Container scope(Root());
        scope.BindInterfacesToInstance<GameModeConfig>(config);
        BindStates(scope, states);
        scope.BindInterfacesAsSingleTo<EventHubOrderModel, IEventHubOrderModel>();
        scope.Start();
        std::vector<GameMode> order = scope.Resolve<IEventHubOrderModel>().GetEventsOrderedList();
        scope.Dispose();
        return order;
    }
};

TEST_F(EventHubOrderTest, SortsByUnlockActivityPlayabilityThenTheTuning) {
    using enum GameMode;
    const std::vector hubOrder = {BossEvent, Adventure, Dungeon, Arena, GuildMission};
    struct Case {
        const char* What;
        std::vector<StateSpec> States;
        std::vector<GameMode> Configured;
        std::vector<GameMode> Expected;
    };
    std::vector<Case> cases;
    // Arena is inactive and goes last; Dungeon is active but has no entries left, so it comes
    // third. BossEvent and Adventure are equal in all three respects, and their places 0 and 1 in
    // the tuning settle it.
    cases.push_back(
        {"all locked: activity, then playability, then the tuning",
         {{Arena, false, false}, {Dungeon, false, true, true}, {Adventure, false, true}, {BossEvent, false, true}},
         hubOrder,
         {BossEvent, Adventure, Dungeon, Arena}});
    // The tuning puts BossEvent at 0 and Arena at 3, so this order can come from the unlock alone.
    cases.push_back({"an unlocked, inactive event before a locked, active one",
                     {{BossEvent, false, true}, {Arena, true, false}},
                     hubOrder,
                     {Arena, BossEvent}});
    // Dungeon stands before GuildMission in the tuning, at 2 against 4, and still comes after it:
    // playability counts first.
    cases.push_back({"an active one without entries after a playable one, before the inactive",
                     {{Arena, true, false}, {Dungeon, true, true, true}, {GuildMission, true, true}},
                     hubOrder,
                     {GuildMission, Dungeon, Arena}});
    cases.push_back(
        {"no tuning: the order of binding", {{Arena}, {Dungeon}, {BossEvent}}, {}, {Arena, Dungeon, BossEvent}});
    // Dungeon is listed at 0 and 2, Arena at 1. If the later place counted, Arena would come
    // before Dungeon.
    cases.push_back({"a mode listed twice counts first; an unlisted one comes before the listed",
                     {{Arena}, {Dungeon}, {BossEvent}},
                     {Dungeon, Arena, Dungeon},
                     {BossEvent, Dungeon, Arena}});
    for (const Case& each : cases)
        EXPECT_EQ(OrderOf(each.States, each.Configured), each.Expected) << each.What;
}

TEST_F(EventHubOrderTest, IsASnapshotAndRefusesTwoStatesOfOneMode) {
    std::deque<FakeEventState> states = MakeStates({{GameMode::Arena}, {GameMode::Dungeon}});
    GameModeConfig config;
    config.EventHubGameModeOrder = {GameMode::Arena, GameMode::Dungeon};
    Container scope(Root());
    scope.BindInterfacesToInstance<GameModeConfig>(config);
    BindStates(scope, states);
    scope.BindInterfacesAsSingleTo<EventHubOrderModel, IEventHubOrderModel>();
    scope.Start();
    const auto& model = scope.Resolve<IEventHubOrderModel>();
    const std::vector<GameMode> before = model.GetEventsOrderedList();
    // Arena goes inactive after the first list was taken. That list keeps its order, while the
    // same model, asked again, reads the states anew and puts Dungeon first.
    states[0].Active.Set(false);
    EXPECT_EQ(before, (std::vector{GameMode::Arena, GameMode::Dungeon}));
    EXPECT_EQ(model.GetEventsOrderedList(), (std::vector{GameMode::Dungeon, GameMode::Arena}));
    scope.Dispose();

    std::deque<FakeEventState> twins = MakeStates({{GameMode::Arena}, {GameMode::Arena}});
    Container twice(Root());
    BindStates(twice, twins);
    twice.BindInterfacesAsSingleTo<EventHubOrderModel, IEventHubOrderModel>();
    // The refusal comes as the model is resolved, so this container is never started.
    EXPECT_ANY_THROW(twice.Resolve<IEventHubOrderModel>());
    twice.Dispose();
}

} // namespace

} // namespace brackwold
