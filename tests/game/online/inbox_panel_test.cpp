#include "base/format/format_text.h"
#include "engine/text/label.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/item_catalog.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/online/inbox/panels/inbox_panels.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>

namespace brackwold {

namespace {

/// The inbox of a signed-in player at chapter 5, on the embedded service, where the tests post as operators do.
class InboxPanelTest : public GameTest {
protected:
    InboxPanelTest() {
        Play("chapter 5 \n wait 3");
        _now = Resolve<ITimeProvider>().UtcNow().ToUnixTimeMilliseconds();
    }

    void AddLocalCoins(std::int64_t timestamp) {
        auto message = std::make_shared<LocalMessageData>();
        message->Timestamp = timestamp;
        message->Header = "local_inbox_boss_event_collect_header";
        message->Message = "local_inbox_boss_event_collect_body";
        message->Items = std::vector<MsgItemDto>{{static_cast<int>(CurrencyType::Coins), 250, 0}};
        Resolve<ILocalInboxPersistence>().AddMessage(std::move(message));
    }

    /// The previews shown, top to bottom.
    std::vector<const InboxMessagePreviewItemView*> Previews() const {
        std::vector<const InboxMessagePreviewItemView*> shown;
        PanelView* const* panel = Resolve<IPanelManagementService>().OpenPanels().Find(TypeIdOf<InboxPanelView>);
        if (!panel)
            return shown;
        const Node& content = *static_cast<const InboxPanelView*>(*panel)->Content;
        for (const auto* preview : content.GetAllInChildren<InboxMessagePreviewItemView>())
            if (preview->IsActive())
                shown.push_back(preview);
        return shown;
    }

    std::vector<std::string> Headlines() const {
        std::vector<std::string> headlines;
        for (const InboxMessagePreviewItemView* preview : Previews())
            headlines.push_back(preview->Content->ShownText());
        return headlines;
    }

    const InboxMessagePreviewItemView& Preview(std::string_view headline) const {
        for (const InboxMessagePreviewItemView* preview : Previews())
            if (preview->Content->ShownText() == headline)
                return *preview;
        throw std::runtime_error("no such preview");
    }

    /// Closes the list of what a claim paid, and the message.
    void CloseClaimedMessage() {
        if (IsShown("received_panel"))
            Play("tap received_panel/closeButton \n wait 1");
        Play("key back \n wait 1");
    }

    bool IsShown(std::string_view node) const {
        const Node* found = Find(node);
        return found && found->IsActive();
    }

    std::string TextOf(std::string_view node) const {
        std::string text;
        for (const Label* label : Find(node)->GetAllInChildren<Label>())
            text += label->ShownText();
        return text;
    }

    std::string Posted(std::string_view kind, int hours, std::string_view headline, std::int64_t timestamp,
                       std::string_view items = "") const {
        return FormatText("inbox {0} {1} {{\"type\":200,\"headline\":\"{2}\",\"timestamp\":{3}{4}}}\n", kind, hours,
                          headline, timestamp, items);
    }

    std::int64_t _now = 0;
};

TEST_F(InboxPanelTest, BothInboxesShareOneColumnNewestFirstAndEachCountsDownToItsOwnExpiry) {
    Play(Posted("personal", 0, "Oldest", _now - 5000) + Posted("global", 2, "Soon gone", _now - 3000) +
         Posted("global", 6, "Later gone", _now - 2000) +
         // A message that only stops a game, never one to read.
         "inbox global 6 {\"type\":666}\n");
    AddLocalCoins(_now - 4000);
    Play("tap inboxButton \n until content \n wait 1");
    EXPECT_FALSE(IsShown("emptyMessage"));
    EXPECT_THAT(Headlines(), testing::ElementsAre("Later gone", "Soon gone", "Boss event rewards", "Oldest"));
    EXPECT_THAT(Preview("Soon gone").Time->ShownText(), testing::HasSubstr("Expires in 1h"));
    EXPECT_THAT(Preview("Later gone").Time->ShownText(), testing::HasSubstr("Expires in 5h"));
    EXPECT_THAT(Preview("Oldest").Time->ShownText(), testing::Not(testing::HasSubstr("Expires in")));
    EXPECT_TRUE(Preview("Boss event rewards").GiftIcon->IsActive());

    // Claiming the device's own message rebuilds the list with no change in the cloud.
    Play("tap Boss event rewards \n until claimButton \n tap claimButton \n wait 1");
    EXPECT_FALSE(Preview("Boss event rewards").GiftIcon->IsActive());
    EXPECT_EQ(Headlines().size(), 4u);
}

TEST_F(InboxPanelTest, RewardsWaitingAreClaimedBeforeAMessageMayBeDeleted) {
    const std::string coins = ",\"items\":[{\"Id\":0,\"Amount\":5}]";
    Play(Posted("personal", 0, "Personal gift", _now - 2000, coins) + Posted("global", 2, "Global gift", _now, coins));
    AddLocalCoins(_now - 4000);

    // A personal message: claim first, then it may be deleted.
    Play("tap inboxButton \n tap Personal gift \n until claimButton");
    EXPECT_TRUE(IsShown("claimButton"));
    EXPECT_FALSE(IsShown("deleteButton"));
    EXPECT_THAT(TextOf("claimButton"), testing::Not(testing::HasSubstr("Expires in")));
    Play("tap claimButton \n until deleteButton");
    EXPECT_FALSE(IsShown("claimButton"));
    EXPECT_THAT(TextOf("rewardsGroup"), testing::HasSubstr("Already claimed"));

    // A global one counts its time down on the claim button, and once claimed below the text; it is never deleted.
    CloseClaimedMessage();
    Play("tap Global gift \n until claimButton");
    EXPECT_THAT(TextOf("claimButton"), testing::HasSubstr("Expires in 1h"));
    EXPECT_FALSE(IsShown("deleteButton"));
    EXPECT_FALSE(IsShown("expireIn"));
    Play("tap claimButton \n wait 3");
    EXPECT_FALSE(IsShown("claimButton"));
    EXPECT_FALSE(IsShown("deleteButton"));
    EXPECT_TRUE(IsShown("expireIn"));
    EXPECT_THAT(TextOf("expireIn"), testing::HasSubstr("Expires in 1h"));

    // The device's own message likewise keeps its coins from being thrown away.
    CloseClaimedMessage();
    Play("tap Boss event rewards \n until claimButton");
    EXPECT_FALSE(IsShown("deleteButton"));
}

TEST_F(InboxPanelTest, SignedOutTheDevicesOwnMessagesStayAndTheBackendsGo) {
    const std::string coins = ",\"items\":[{\"Id\":0,\"Amount\":5}]";
    Play(Posted("personal", 0, "Personal gift", _now - 2000, coins) + "wait 1");
    AddLocalCoins(_now - 4000);
    Play("tap settingsButton \n tap logoutButton \n expect Cloud save: Disabled \n key back");
    // Nothing that only the backend could open, and so no call without a sign-in.
    Play("tap inboxButton \n until content \n wait 1");
    EXPECT_THAT(Headlines(), testing::ElementsAre("Boss event rewards"));
    Play("key back \n tap settingsButton \n tap Sign in with this device \n wait 1 \n key back \n tap inboxButton \n "
         "until content \n wait 1");
    EXPECT_THAT(Headlines(), testing::ElementsAre("Personal gift", "Boss event rewards"));
}

// Each filter reads the player's value from its owner: a pass holder who paid, playing in English on the desktop.
TEST_F(InboxPanelTest, AGlobalMessageReachesThePlayersThatEachOfItsFiltersNames) {
    // The pass comes in a chest: open it, and tap on past what it held.
    Play(
        "chapter 16 \n wait 1 \n buy brackwold.adventure.gold \n tap payButton \n tap tapToContinueButton \n wait 3 \n "
        "tap tapToContinueButton \n wait 3");
    ASSERT_TRUE(Resolve<IAdventurePersistence>().IsAnyAdventurePassActive());
    ASSERT_EQ(Resolve<IUserIapGroupInfoProvider>().UserGroup().Value(), IapUserGroupType::LowLtv);

    struct Case {
        const char* Headline;
        const char* Filters;
        bool Shown;
    };
    // Type: 1 chapter, 2 spend group, 3 platform, 6 battle pass, 7 adventure pass, 8 language.
    // Comparison: 0 equal, 1 not equal, 5 greater or equal.
    const Case cases[] = {
        {"Everyone", "[]", true},
        {"Chapter 16 on", R"([{"Type":1,"Value":"16","ComparisonType":5}])", true},
        {"Chapter 17 on", R"([{"Type":1,"Value":"17","ComparisonType":5}])", false},
        {"Low spenders", R"([{"Type":2,"Value":"1","ComparisonType":0}])", true},
        {"Non-spenders", R"([{"Type":2,"Value":"0","ComparisonType":0}])", false},
        {"Not on Android", R"([{"Type":3,"Value":"11","ComparisonType":1}])", true},
        {"On iOS", R"([{"Type":3,"Value":"8","ComparisonType":0}])", false},
        {"No battle pass", R"([{"Type":6,"Value":"False","ComparisonType":0}])", true},
        {"Pass holders", R"([{"Type":7,"Value":"True","ComparisonType":0}])", true},
        {"No adventure pass", R"([{"Type":7,"Value":"false","ComparisonType":0}])", false},
        {"English", R"([{"Type":8,"Value":"0","ComparisonType":0}])", true},
        {"German", R"([{"Type":8,"Value":"4","ComparisonType":0}])", false},
        {"German pass holders",
         R"([{"Type":8,"Value":"4","ComparisonType":0},{"Type":7,"Value":"true","ComparisonType":0}])", false},
    };
    std::string posts;
    for (const Case& each : cases)
        posts += FormatText("inbox global 6 {{\"type\":200,\"headline\":\"{0}\",\"timestamp\":{1},\"filters\":{2}}}\n",
                            each.Headline, _now, each.Filters);
    Play(posts + "tap inboxButton \n until content \n wait 1");
    const std::vector<std::string> shown = Headlines();
    for (const Case& each : cases)
        EXPECT_EQ(std::ranges::count(shown, each.Headline) == 1, each.Shown) << each.Headline;
}

} // namespace

} // namespace brackwold
