/*
 * Checks the notices that the league event leaves in the player's local inbox. The fixture sets
 * the state, the league's id and the clock, and Start builds the container with the message model.
 * After that a test changes the time left or the id, ticks the clock and reads the inbox back by
 * the league's message type. A notice belongs to one occurrence, told apart by the league's id.
 */
#include "game/online/event_hub/feature_inbox_messages.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "tests/game/game_fixture.h"
#include "tests/game/online/event_hub/event_states.h"
#include "tests/game/online/event_hub/fake_league.h"

namespace brackwold {

namespace {

constexpr double Hour = 3600;

/// The league event's notices, over a fake state and server clock and the real local inbox. Its ending-soon window
/// is the tuning's six hours.
class EventInboxNoticesTest : public GameTest {
protected:
    // The container is not built here, so that a test can still change the state before Start and
    // so choose what the model meets first. Ten hours left is well outside the six-hour window.
    EventInboxNoticesTest() {
        _clock.Now.Set(DateTimeOffset::FromUnixTimeSeconds(1'800'000'000));
        _states.front().Seconds.Set(10 * Hour);
    }
    ~EventInboxNoticesTest() override {
        // There is no container to dispose of if a test ends before Start.
        if (_scope)
            _scope->Dispose();
    }

    void Start() {
        _scope.emplace(InnermostScope().Parent());
        _scope->BindInterfacesToInstance<IServerTimeProvider>(_clock);
        _scope->BindInterfacesToInstance<ITimeLimitedEventModel>(_league);
        BindStates(*_scope, _states);
        _scope->BindInterfacesAsSingleTo<DungeonInboxMessageModel>();
        _scope->Start();
    }
    FakeEventState& State() { return _states.front(); }
    void Tick() { _clock.Now.Set(_clock.Now.Value().AddSeconds(60)); }
    ILocalInboxPersistence& Inbox() { return Resolve<ILocalInboxPersistence>(); }
    /// The texts of the league event's notices in the inbox.
    std::vector<std::string> Notices() {
        // A message without text counts as an empty string, so it still shows in the number of
        // notices.
        std::vector<std::string> texts;
        for (const LocalMessage& message : Inbox().Messages()) {
            if (message->CtaType == CtaType::Dungeon)
                texts.push_back(message->Message.value_or(""));
        }
        return texts;
    }

    const std::string Started = "The league dungeon is open. Dive in and claim its rewards!";
    const std::string EndsSoon = "The league dungeon closes soon. Claim your rewards while you can!";
    FakeServerTime _clock;
    FakeLeague _league;
    std::deque<FakeEventState> _states = MakeStates({{GameMode::Dungeon}});
    std::optional<Container> _scope;
};

TEST_F(EventInboxNoticesTest, PostsEachNoticeOnceAnOccurrenceAndClearsThemWhenItStops) {
    Start();
    EXPECT_EQ(Notices(), std::vector{Started});
    // Six hours left is not yet inside the window, five is: the comparison is strict.
    State().Seconds.Set(6 * Hour);
    Tick();
    EXPECT_EQ(Notices(), std::vector{Started}) << "exactly the window's length is still outside it";
    State().Seconds.Set(5 * Hour);
    Tick();
    EXPECT_EQ(Notices(), std::vector{EndsSoon}) << "the about-to-end notice replaces the started one";

    Inbox().RemoveMessage(Inbox().Messages().Items().back());
    Tick();
    EXPECT_TRUE(Notices().empty()) << "a deleted notice does not come back";

    // The same event under a new id counts as another occurrence, so its started notice is posted
    // although the earlier one was sent before. The sent mark is looked up by that id as text.
    _league.Id = 7654321;
    State().Seconds.Set(10 * Hour);
    Tick();
    EXPECT_EQ(Notices(), std::vector{Started}) << "a new occurrence posts again";
    EXPECT_TRUE(Inbox().HasEventInboxMessageSent(LiveOpsEventsNotificationType::EventStarted, "7654321"));
    // No tick follows: going inactive clears the notices by itself.
    State().Active.Set(false);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(EventInboxNoticesTest, InsideTheWindowAtStartPostsOnlyTheAboutToEndNotice) {
    // Set before Start, so that the model's first look already falls inside the window and the
    // started notice is skipped.
    State().Seconds.Set(Hour);
    Start();
    EXPECT_EQ(Notices(), std::vector{EndsSoon});
}

TEST_F(EventInboxNoticesTest, ALockedEventPostsNothingButItsNoticesStillGo) {
    // A notice left from earlier, put in by hand without text. It shows that a locked event leaves
    // existing notices alone, and that going inactive removes them even while locked.
    auto stale = std::make_shared<LocalMessageData>();
    stale->CtaType = CtaType::Dungeon;
    Inbox().AddMessage(stale);
    State().Unlocked.Set(false);
    Start();
    Tick();
    EXPECT_EQ(Notices().size(), 1u) << "locked: nothing posted";
    State().Active.Set(false);
    EXPECT_TRUE(Notices().empty()) << "inactive: the event's notices are removed";
}

} // namespace

} // namespace brackwold
