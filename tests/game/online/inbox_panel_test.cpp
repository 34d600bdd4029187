#include "base/format/format_text.h"
#include "engine/text/label.h"
#include "game/app/time/i_time_provider.h"
#include "game/economy/item_catalog.h"
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/inbox/local/i_local_inbox_persistence.h"
#include "game/online/inbox/panels/inbox_panels.h"
#include "game/shop/iap/i_user_iap_group_info_provider.h"
#include "game/ui/lists/scroll_content_view.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

#include <map>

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
        const Node& content = static_cast<const InboxPanelView*>(*panel)->List->Content().GetNode();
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

// A long list shows only the rows in sight, with views that move from one message to another as it scrolls: each
// row must show its own message's gift, read mark and countdown, never those of the message its view showed before.
TEST_F(InboxPanelTest, EveryRowScrolledToShowsItsOwnMessageAndANewMessageKeepsThePlace) {
    const std::string coins = ",\"items\":[{\"Id\":0,\"Amount\":5}]";
    constexpr int Count = 30;
    // The even ones are gifts that expire in (i % 4 + 2) hours; the odd ones are news that stay, and one of them
    // needs three lines.
    const auto headline = [](int i) {
        return FormatText(
            i % 2 == 0 ? "Gift {0}"
            : i == 7   ? "News {0}, which has far more to say than fits in one line, or in two, and so takes three"
                       : "News {0}",
            i);
    };
    std::string posts;
    for (int i = 0; i < Count; ++i)
        posts += i % 2 == 0 ? Posted("personal", i % 4 + 2, headline(i), _now - 1000LL * i, coins)
                            : Posted("personal", 0, headline(i), _now - 1000LL * i);
    Play(posts + "tap inboxButton \n until content \n wait 1");
    // Far down the list: one read, one claimed.
    Play("tap News 23 \n until deleteButton \n wait 1 \n key back \n wait 1 \n tap Gift 26 \n until claimButton \n "
         "tap claimButton \n wait 1");
    CloseClaimedMessage();

    ScrollView& list = *Find("content")->GetInParent<ScrollView>();
    std::map<int, float> heights;
    const auto check = [&](const InboxMessagePreviewItemView& row) {
        const std::string shown = row.Content->ShownText();
        const int i = std::stoi(shown.substr(shown.find(' ') + 1));
        const bool read = i == 23 || i == 26;
        EXPECT_EQ(row.UnreadIcon->IsActive(), !read) << shown;
        EXPECT_EQ(row.GiftIcon->IsActive(), i % 2 == 0 && i != 26) << shown;
        if (i % 2 == 0)
            EXPECT_THAT(row.Time->ShownText(), testing::HasSubstr(FormatText("Expires in {0}h", i % 4 + 1))) << shown;
        else
            EXPECT_THAT(row.Time->ShownText(), testing::Not(testing::HasSubstr("Expires in"))) << shown;
        heights[i] = Widget::Of(row.GetNode()).Height();
    };
    // Top to bottom, a little at a time, as a finger would.
    const auto sweep = [&] {
        std::vector<std::string> seen;
        list.ScrollTo(0);
        for (float distance = 0;; distance += list.Height() / 3) {
            list.ScrollTo(distance);
            Step();
            std::vector<const InboxMessagePreviewItemView*> rows = Previews();
            std::ranges::sort(rows, std::greater{},
                              [](const auto* row) { return Widget::Of(row->GetNode()).WorldRect().Max.Y; });
            for (std::size_t at = 1; at < rows.size(); ++at)
                EXPECT_GT(Widget::Of(rows[at - 1]->GetNode()).WorldRect().Min.Y,
                          Widget::Of(rows[at]->GetNode()).WorldRect().Max.Y)
                    << "rows overlap";
            for (const InboxMessagePreviewItemView* row : rows) {
                check(*row);
                if (std::ranges::find(seen, row->Content->ShownText()) == seen.end())
                    seen.push_back(row->Content->ShownText());
            }
            if (list.Scrolled() < distance)
                return seen;
        }
    };
    std::vector<std::string> expected;
    expected.reserve(Count + 1);
    for (int i = 0; i < Count; ++i)
        expected.push_back(headline(i));
    EXPECT_EQ(sweep(), expected);
    // As in a column, the row of the long headline is as tall as it needs.
    EXPECT_GT(heights[7], heights[5]);

    // A message that comes while the list is scrolled half way leaves the distance scrolled as it was.
    list.SetNormalizedPosition(0.5f);
    Step();
    const float scrolled = list.Scrolled();
    Play(Posted("personal", 0, "News 99", _now + 1000) + "wait 1");
    EXPECT_EQ(list.Scrolled(), scrolled);
    expected.insert(expected.begin(), "News 99");
    EXPECT_EQ(sweep(), expected);

    // The list opens again where it was left.
    list.SetNormalizedPosition(0.5f);
    Step();
    const float left = list.Scrolled();
    Play("key back \n wait 1 \n tap inboxButton \n until content \n wait 1");
    EXPECT_EQ(list.Scrolled(), left);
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
    Play("tap claimButton \n tap received_panel/closeButton \n until deleteButton");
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
