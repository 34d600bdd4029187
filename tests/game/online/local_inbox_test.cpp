/*
 * Checks that the device's own inbox keeps its state over restarts and pays a message's items a
 * single time. The tests put messages and notice marks straight into the persistence, then restart
 * the game to see what was saved. Claiming and deleting go through the inbox panel as a player
 * would do it, and the second claim goes straight to the model. The tick conversion is tested
 * without a game.
 */
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/online/inbox/local/i_local_inbox_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "tests/game/game_fixture.h"

namespace brackwold {

namespace {

class LocalInboxTest : public GameTest {
protected:
    ILocalInboxPersistence& Inbox() const { return Resolve<ILocalInboxPersistence>(); }
    std::int64_t Coins() const { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); }

    static LocalMessage CoinsMessage(std::int64_t amount, std::int64_t timestamp = 1) {
        auto message = std::make_shared<LocalMessageData>();
        message->Timestamp = timestamp;
        // A key, not the shown words: the panel shows it as "Boss event rewards", the text that
        // the test below taps.
        message->Header = "local_inbox_boss_event_collect_header";
        message->Message = "local_inbox_boss_event_collect_body";
        message->Items = std::vector<MsgItemDto>{{static_cast<int>(CurrencyType::Coins), amount, 0}};
        return message;
    }
};

TEST_F(LocalInboxTest, AMessageIsKeptAcrossARestartAndItsRewardsAreGrantedOnce) {
    Inbox().AddMessage(CoinsMessage(250));
    Restart();
    ASSERT_EQ(Inbox().Messages().Count(), 1);
    // Taken after the restart, so this is the message as loaded; holding it lets the checks below
    // see the panel's claim change that same object.
    const LocalMessage message = Inbox().Messages()[0];
    EXPECT_TRUE(message->HasRewards());
    EXPECT_FALSE(message->IsClaimed);

    Play("tap inboxButton \n expect Boss event rewards");
    // Read just before the claim, so that the difference is the message's 250 coins alone.
    const std::int64_t before = Coins();
    Play("tap Boss event rewards \n expect The boss event is over \n tap claimButton \n wait 1");
    EXPECT_EQ(Coins(), before + 250);
    EXPECT_TRUE(message->IsClaimed);
    EXPECT_TRUE(message->IsRead);

    // A second claim grants nothing, and the claimed message stays until the player deletes it.
    Resolve<ILocalInboxModel>().ClaimMessage(message);
    EXPECT_EQ(Coins(), before + 250);
    Restart();
    ASSERT_EQ(Inbox().Messages().Count(), 1);
    EXPECT_TRUE(Inbox().Messages()[0]->IsClaimed);
    Play("tap inboxButton \n tap Boss event rewards \n expect Already claimed \n tap deleteButton \n wait 1");
    EXPECT_EQ(Inbox().Messages().Count(), 0);
}

TEST_F(LocalInboxTest, EachEventGetsEachNoticeOnce) {
    using enum LiveOpsEventsNotificationType;
    EXPECT_FALSE(Inbox().HasEventInboxMessageSent(EventStarted, "Arena7"));
    Inbox().SetEventInboxMessageSent(EventStarted, "Arena7");
    // Marking the same notice twice is allowed and leaves it marked.
    Inbox().SetEventInboxMessageSent(EventStarted, "Arena7");
    EXPECT_TRUE(Inbox().HasEventInboxMessageSent(EventStarted, "Arena7"));
    // The mark belongs to the pair of notice type and event, so another type for Arena7 is still
    // unsent.
    EXPECT_FALSE(Inbox().HasEventInboxMessageSent(EventAboutToEnd, "Arena7"));
    Restart();
    EXPECT_TRUE(Inbox().HasEventInboxMessageSent(EventStarted, "Arena7"));
    // A value outside the enum throws rather than answering that nothing was sent.
    EXPECT_THROW(Inbox().HasEventInboxMessageSent(static_cast<LiveOpsEventsNotificationType>(5), "Arena7"),
                 std::out_of_range);
}

TEST(LocalMessageDataTest, TicksBecomeUnixMillisecondsTruncated) {
    // The Unix epoch in ticks of 100 ns, 10,000 to a millisecond: 19,999 ticks past it are 1.9999
    // ms and give 1.
    constexpr std::int64_t Epoch = 621'355'968'000'000'000;
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {Epoch, 0}, {Epoch + 9'000, 0}, {Epoch + 10'000, 1}, {Epoch - 10'000, -1}, {Epoch + 19'999, 1}};
    for (const auto& [ticks, millis] : cases)
        EXPECT_EQ(LocalMessageData::TimestampFromTicks(ticks), millis) << ticks;
}

} // namespace

} // namespace brackwold
