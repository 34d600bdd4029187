#include "backend/guilds/guild_service.h"
#include "backend/protocol/backend_paths.h"
#include "backend/protocol/guild_documents.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "engine/audio/audio_mixer.h"
#include "engine/canvas/text_field.h"
#include "engine/text/label.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/item_catalog.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/guilds/i_guild_chat_model.h"
#include "game/online/guilds/i_guild_gift_request_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/panel/chat/guild_chat_message_views.h"
#include "game/online/guilds/panel/guild_panel_view.h"
#include "game/online/guilds/panel/i_guild_notification_model.h"
#include "game/online/social/i_dummy_social_player_model.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/profile_panel_view.h"
#include "game/run/statistics/i_share_run_statistics_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

#include <set>

#include <gmock/gmock.h>

namespace brackwold {

class GuildPanelView;

namespace {

/// A signed-in player past the guild chapter, on the main screen, with the popups of the day closed.
class GuildPanelGameTest : public GameTest {
protected:
    GuildPanelGameTest() {
        Play("chapter 9 \n restart \n wait 2 \n key back \n wait 1");
        WaitUntil([this] { return Resolve<ISocialModel>().Data().Value()->IsInitialized; }, "the social document");
    }

    IGuildModel& Guilds() { return Resolve<IGuildModel>(); }
    bool IsShown(std::string_view node) {
        const Node* found = Find(node);
        return found && found->IsActive();
    }
    bool IsOpen() { return Resolve<IPanelManagementService>().OpenPanels().ContainsKey(TypeIdOf<GuildPanelView>); }

    std::vector<GuildChatMessageView*> Lines() {
        std::vector<GuildChatMessageView*> shown;
        for (GuildChatMessageView* line : Find("chatContent")->GetAllInChildren<GuildChatMessageView>())
            if (line->IsActive())
                shown.push_back(line);
        return shown;
    }

    /// The first line shown of that kind of view.
    template <class View>
    View* First() {
        for (GuildChatMessageView* line : Lines())
            if (auto* view = dynamic_cast<View*>(line))
                return view;
        return nullptr;
    }

    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const GuildChatMessageView* line : Lines())
            for (const Label* label : line->GetNode().GetAllInChildren<Label>())
                if (label->IsActive() && !label->ShownText().empty())
                    texts.push_back(label->ShownText());
        return texts;
    }
};

TEST_F(GuildPanelGameTest, TheGuildButtonOpensTheSearchAndThenTheChatOfAFoundedGuild) {
    Play("tap guildButton \n until searchView/inputField \n wait 1");
    EXPECT_TRUE(IsOpen());
    // Nobody else plays here, so the default search finds nothing: that is no failed search, but a call to make one.
    EXPECT_TRUE(IsShown("noGuildsFound")) << Tree();
    EXPECT_TRUE(Shows("Search for one by name")) << Tree();
    EXPECT_FALSE(Shows("No guild was found"));
    Play("tap inputField \n type Nobody \n tap searchButton \n wait 2 \n expect No guild was found");
    Find("inputField")->Get<TextField>()->SetText("");
    Play("tap searchButton \n wait 2 \n expect Search for one by name");

    Play("found-guild Wolves \n until chatView/header \n expect Wolves \n expect Player founded the guild.");
    EXPECT_FALSE(IsShown("searchView"));
    EXPECT_EQ(Lines().size(), 1u);

    // A line is sent as it was typed and comes back as plain text; one of spaces sends nothing.
    Tap("messageInputField");
    Type("   ");
    Play("tap sendButton \n wait 1");
    EXPECT_EQ(Lines().size(), 1u);
    Play("tap messageInputField \n type hello <size=300>all</size> \n tap sendButton \n wait 2");
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_THAT(Texts(), testing::Contains("   hello <size=300>all</size>"));
    EXPECT_EQ(Find("messageInputField")->Get<TextField>()->Text(), "");

    Play("wait 1 \n key back \n wait 1");
    EXPECT_FALSE(IsOpen());
}

TEST_F(GuildPanelGameTest, BeforeItsChapterThePanelOnlySaysWhenItOpens) {
    Play("chapter 3 \n restart \n wait 2 \n key back \n wait 1");
    Resolve<IPanelManagementService>().Open(TypeIdOf<GuildPanelView>);
    Step(5);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Shows("Chapter"));
}

TEST_F(GuildPanelGameTest, AFullChatShowsEveryKindAndHidesWhatCannotBeShown) {
    Play("found-guild Wolves \n tap guildButton \n until chatView/header \n guild-chat 32 \n wait 1");
    const std::vector<std::string> texts = Texts();
    for (const char* expected :
         {"Brianna was let in by Player.", "Oskar the Bold joined the guild.", "Hello everyone!",
          "Oskar the Bold asks for help", "3/5", "Tobias shared a run", "Mei finished a guild mission with",
          "Tobias bought the guild mission offer. Every member gets a gift!", "Brianna was promoted by Player.",
          "Oskar the Bold was demoted by Player.", "The request of <size=300>Sneaky</size> is no longer valid.",
          "Brianna took over the guild from Player.", "Hi! I play every day."})
        EXPECT_THAT(texts, testing::Contains(testing::HasSubstr(expected))) << expected;
    // Another member's request may be helped; the player's own shows its progress only, on the right.
    std::vector<bool> helps;
    for (const GuildChatMessageView* line : Lines())
        if (dynamic_cast<const RequestGiftChatMessageView*>(line))
            helps.push_back(line->AcceptButton()->IsActive());
    EXPECT_THAT(helps, testing::ElementsAre(true, false));
    // Markup that a member wrote stays text.
    EXPECT_THAT(texts, testing::Contains(testing::HasSubstr("<color=red>not red</color>")));
    // Beside the founding line: a donation and a pass claim leave no trace, and a line of an unknown kind, one that
    // names nobody and a shared run that does not read are not shown, while the lines after them are.
    constexpr std::size_t Shown = 1 + 32 - 2 - 3;
    EXPECT_EQ(Lines().size(), Shown);

    // A sub-type that this release does not know is logged and left out; the rest of the chat stays.
    Play("expect-error System message type not supported: 13 \n guild-chat-line 0 13 \n wait 1");
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("System message type not supported: 13")));
    EXPECT_EQ(Lines().size(), Shown);
}

TEST_F(GuildPanelGameTest, RebuildingAHundredLineChatTakesItsViewsFromThePools) {
    Play("found-guild Wolves \n tap guildButton \n until chatView/header \n guild-chat 100 \n wait 1");
    const auto all = [this] { return Find("chatContent")->GetAllInChildren<GuildChatMessageView>(); };
    const std::vector<GuildChatMessageView*> first = all();
    ASSERT_GT(first.size(), 60u);
    const std::set<GuildChatMessageView*> made(first.begin(), first.end());
    // The oldest sample is written again as the newest line: the same hundred lines, rebuilt.
    Play("guild-chat 1 \n wait 1");
    const std::vector<GuildChatMessageView*> again = all();
    EXPECT_EQ(again.size(), first.size());
    for (GuildChatMessageView* line : again)
        EXPECT_TRUE(made.contains(line));
}

TEST_F(GuildPanelGameTest, TheBadgeShowsUnreadLinesUntilThePanelCloses) {
    const auto& badge = Resolve<IGuildNotificationModel>().ShowNotification();
    Play("found-guild Wolves \n wait 2");
    EXPECT_TRUE(badge.Value());
    Play("tap guildButton \n until chatView/header \n wait 1 \n key back \n wait 1");
    EXPECT_FALSE(badge.Value());
    const std::int64_t read = Resolve<IGuildPersistence>().LastReadMessageTimestamp().Value();
    EXPECT_GT(read, 0);
    Play("guild-chat 1 \n wait 1");
    EXPECT_TRUE(badge.Value());
    // The mark is kept with the savegame: after a restart only newer lines count.
    Play("tap guildButton \n until chatView/header \n wait 1 \n key back \n wait 1 \n restart \n wait 3 \n key back \n "
         "wait 1");
    EXPECT_FALSE(Resolve<IGuildNotificationModel>().ShowNotification().Value());
}

// A line from another member chimes as it comes into the open chat. One's own line has had the send button's click,
// and a line that comes while the panel is closed is off screen: neither sounds.
TEST_F(GuildPanelGameTest, ALineFromAnotherMemberChimesOnlyInTheOpenChat) {
    const AudioMixer& mixer = Resolve<AudioMixer>();
    const auto arrives = [this](const std::string& text) {
        WaitUntil(
            [this, &text] {
                for (const auto& [id, line] : *Resolve<IGuildChatModel>().Documents().Value())
                    if (line.Message == text)
                        return true;
                return false;
            },
            text);
    };
    Play("found-guild Wolves \n tap guildButton \n until chatView/header \n wait 1 \n guild-chat-line 10 0 Hello");
    arrives("Hello");
    EXPECT_EQ(mixer.CountPlaying("talent_selection"), 1);
    Play("wait 1 \n tap messageInputField \n type Hi there \n tap sendButton");
    arrives("Hi there");
    EXPECT_EQ(mixer.CountPlaying("talent_selection"), 0);
    Play("wait 1 \n key back \n wait 1 \n guild-chat-line 10 0 Later");
    arrives("Later");
    EXPECT_EQ(mixer.CountPlaying("talent_selection"), 0);
}

TEST_F(GuildPanelGameTest, AGiftRequestOffersWhatTheChapterGivesAndThenWaitsForItsCooldown) {
    Play("found-guild Wolves \n tap guildButton \n until chatView/header \n tap giftRequestButton/button \n wait 1");
    EXPECT_TRUE(IsShown("requestGiftView"));
    // Jewels open later than guilds: no dust to ask for yet.
    EXPECT_TRUE(IsShown("requestGiftView/scrolls"));
    EXPECT_FALSE(IsShown("requestGiftView/dust"));
    Play("tap scrolls \n wait 3");
    EXPECT_FALSE(IsShown("requestGiftView"));
    WaitUntil([this] { return Resolve<IGuildGiftRequestModel>().State().Value() == GuildGiftRequestState::Cooldown; },
              "the cooldown");
    Play("wait 1 \n expect Request");
    EXPECT_THAT(Texts(), testing::Contains("Player asks for help"));
    // In the cooldown the button tells so, and opens no choice.
    Play("tap giftRequestButton/button \n wait 1");
    EXPECT_FALSE(IsShown("requestGiftView"));
}

TEST_F(GuildPanelGameTest, ASharedRunReachesTheChatOnlyFromAGuild) {
    IShareRunStatisticsModel& sharing = Resolve<IShareRunStatisticsModel>();
    GameStatisticsDTO run;
    run.GameMode = GameMode::Normal;
    run.Chapter = 4;
    run.Hero = HeroId::Knight;
    run.EnemiesDefeatedCount = 77;
    EXPECT_FALSE(sharing.IsInGuild());
    auto outside = sharing.ShareRun(run);
    WaitUntil([&] { return outside.IsCompleted(); }, "the answer");
    EXPECT_FALSE(outside.Result());

    Play("found-guild Wolves \n wait 2");
    EXPECT_TRUE(sharing.IsInGuild());
    auto inside = sharing.ShareRun(run);
    WaitUntil([&] { return inside.IsCompleted(); }, "the answer");
    EXPECT_TRUE(inside.Result());
    Play(
        "tap guildButton \n until chatView/header \n wait 1 \n expect Player shared a run \n expect-text killsText 77");
}

TEST_F(GuildPanelGameTest, TheOwnProfileShowsTheGuildAndNoManagementOfOneself) {
    Play("found-guild Wolves \n wait 2");
    Resolve<IPlayerProfileTrigger>().OpenPlayer(Resolve<ISocialModel>().UserId());
    Play("until nameText \n wait 2");
    const auto& profile = Find("profile_panel")->Require<PlayerProfilePanelView>();
    EXPECT_TRUE(profile.GuildGroup->IsActive());
    EXPECT_EQ(profile.GuildRank->Value->ShownText(), "Leader");
    std::vector<std::string> preview;
    for (const Label* label : profile.GuildPreviewItem->GetNode().GetAllInChildren<Label>())
        preview.push_back(label->ShownText());
    EXPECT_THAT(preview, testing::Contains(testing::StartsWith("Wolves#")));
    // A leader who is here cannot take over the own guild, and nobody is to be kicked or ranked.
    EXPECT_FALSE(profile.GuildManagementGroup->IsActive());
}

TEST_F(GuildPanelGameTest, HelpingAndClaimingAPassGiftPayOnceTheServiceTookThem) {
    Play("found-guild Wolves \n tap guildButton \n until chatView/header \n guild-chat 12 \n wait 1");
    const auto& coins = Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins);
    const std::int64_t before = coins.Value();
    ASSERT_TRUE(First<BattlePassChatMessageView>());
    ASSERT_TRUE(First<BattlePassChatMessageView>()->AcceptButton()->IsActive());
    Tap("claimGroup/acceptButton");
    WaitUntil([&] { return coins.Value() > before; }, "the pass gift");
    // The chat is rebuilt with the claim; the claimed line shows no claim any more.
    Play("wait 1");
    EXPECT_FALSE(First<BattlePassChatMessageView>()->AcceptButton()->IsActive());

    const std::int64_t claimed = coins.Value();
    Tap("Help");
    WaitUntil([&] { return coins.Value() > claimed; }, "the donor's reward");
    Play("wait 1");
    EXPECT_FALSE(First<RequestGiftChatMessageView>()->AcceptButton()->IsActive());
}

TEST_F(GuildPanelGameTest, ALeaderKicksAMemberFromTheMembersProfile) {
    Play("found-guild Wolves \n wait 2");
    // A made-up player, written into the guild as a plain member, as the backend would after a join.
    const std::string member = Resolve<IDummySocialPlayerModel>().GetOrCreateDummyPlayers(1).GetItem(0).first;
    const std::string guildId = Guilds().CurrentGuild().Value().GuildId;
    Resolve<CloudSdkService>().Store().Write([&](IStoreTransaction& transaction) {
        GuildInfo guild = *GuildService::ReadGuildDocument(transaction, "development", guildId);
        guild.Members[member] = {.Name = "Dummy", .GuildRole = GuildRoleType::Member};
        GuildService::WriteGuildDocument(transaction, "development", guildId, guild);
    });
    WaitUntil([&] { return Guilds().TryGetGuildMemberInfo(member).has_value(); }, "the new member");

    Resolve<IPlayerProfileTrigger>().OpenPlayer(member);
    Play("until nameText \n wait 2");
    const auto& profile = Find("profile_panel")->Require<PlayerProfilePanelView>();
    // Listed in the viewer's guild, though the profile names no guild yet: a leader may put the member out, but
    // ranks only a member whose profile says it is in the guild.
    EXPECT_TRUE(profile.GuildGroup->IsActive());
    EXPECT_TRUE(profile.KickButton->IsActive());
    EXPECT_FALSE(profile.PromoteButton->IsActive());
    EXPECT_FALSE(profile.DemoteButton->IsActive());
    EXPECT_FALSE(profile.BecomeLeaderButton->IsActive());

    Play("tap kickButton \n wait 3");
    EXPECT_FALSE(Guilds().TryGetGuildMemberInfo(member));
    Resolve<IPlayerProfileTrigger>().OpenPlayer(member);
    Play("wait 2");
    EXPECT_FALSE(profile.GuildGroup->IsActive());
}

// Once an account is purged, the lines that told of it stay in the chat with no one in its place, as the service
// leaves them, and read as a board's row without a name does; its pass's line stays for its gift, and opens no profile.
TEST_F(GuildPanelGameTest, ALineAboutAnAccountThatIsGoneNamesNoOne) {
    Play("found-guild Wolves \n wait 2");
    const std::string guildId = Guilds().CurrentGuild().Value().GuildId;
    Resolve<CloudSdkService>().Store().Write([&](IStoreTransaction& transaction) {
        const std::string chat = DocumentStorePaths{true}.Guilds() + "/" + guildId + "/chat";
        const auto write = [&](const char* id, int type, int subType, std::int64_t timestamp) {
            const Json line = {{"type", type},           {"subType", subType},
                               {"message", ""},          {"members", Json::array({{{"userId", ""}, {"name", ""}}})},
                               {"timestamp", timestamp}, {"userInteractedIds", Json::array()}};
            SocialDocuments::Write(transaction, chat, id, line, timestamp);
        };
        write("gone-left", static_cast<int>(GuildChatMessageType::System), static_cast<int>(GuildSystemMessages::Left),
              1);
        write("gone-pass", static_cast<int>(GuildChatMessageType::BattlePassOwnership), 0, 2);
    });
    Play("tap guildButton \n until chatView/header \n wait 1 \n expect Anonymous left the guild.");
    EXPECT_EQ(Lines().size(), 3u);
    ASSERT_TRUE(First<BattlePassChatMessageView>());
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("Anonymous")).Times(2));
    // The pass line's name, which alone reads so.
    Play("tap Anonymous \n wait 2");
    EXPECT_FALSE(Resolve<IPanelManagementService>().OpenPanels().ContainsKey(TypeIdOf<PlayerProfilePanelView>));
}

TEST_F(GuildPanelGameTest, AnOfferGiftThatNoOfferNamesStaysQueued) {
    Play("found-guild Wolves \n wait 2");
    Resolve<IGuildPersistence>().ScheduleGuildIAPGift("999");
    Play("wait 2 \n tap guildButton \n until chatView/header \n wait 1");
    EXPECT_EQ(Lines().size(), 1u);
    EXPECT_TRUE(Resolve<IGuildPersistence>().QueueGuildIapGift().Value());
    EXPECT_EQ(Resolve<IGuildPersistence>().LastGuildMissionIAPBought().Value(), "999");
}

} // namespace
} // namespace brackwold
