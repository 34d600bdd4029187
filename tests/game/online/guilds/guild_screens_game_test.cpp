/*
 * Drives the guild screens of a running game: founding, editing, joining, leaving, searching,
 * reporting, leagues and the ranking. Most tests open a panel through a presenter, the guild model
 * or the panel service, then tap and read it with a Play script. Results are checked in the models
 * and, where the screen cannot tell, in the embedded service's own store. Changes reach the
 * player's models with a delay, so a test waits for a guild's document or a changed field before
 * it reads it. Two plain tests at the end need no game and check the banner's index and the order
 * of members.
 */
#include "backend/protocol/backend_functions.h"
#include "backend/protocol/backend_messages.h"
#include "backend/protocol/guild_messages.h"
#include "backend/protocol/social_messages.h"
#include "backend/social/social_documents.h"
#include "backend/store/i_backend_store.h"
#include "base/json/json.h"
#include "base/records/serialization.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/online/cloud/cloud_sdk_service.h"
#include "game/online/guilds/banner/i_guild_edit_banner_panel_presenter.h"
#include "game/online/guilds/guild_config.h"
#include "game/online/guilds/i_create_guild_panel_presenter.h"
#include "game/online/guilds/i_guild_chat_model.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/info/guild_info_panel.h"
#include "game/online/guilds/info/guild_league_info_panel.h"
#include "game/online/guilds/missions/guild_leaderboard_panel.h"
#include "game/online/guilds/missions/guild_mission_info_panel.h"
#include "game/online/guilds/search/guild_search_panels.h"
#include "game/online/social/i_social_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "tests/game/game_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace brackwold {
namespace {

/// The real game on its embedded service at chapter 9, signed in on the main screen, with coins to found a guild.
class GuildScreensGameTest : public GameTest {
protected:
    // The coins are set last, after the restart and the popup, and the tests count from exactly
    // 6000. The wait keeps a test from acting on a social document that is not there yet.
    GuildScreensGameTest() {
        Play("chapter 9 \n restart \n until popup \n tap popup/closeButton \n currency Coins 6000");
        WaitUntil([this] { return Resolve<ISocialModel>().Data().Value()->IsInitialized; }, "the social document");
    }

    IGuildModel& Guilds() { return Resolve<IGuildModel>(); }
    std::int64_t Coins() { return Resolve<ICurrenciesPersistence>().GetCurrency(CurrencyType::Coins).Value(); }
    // Dereferences the guild's document, so WaitForGuild must have returned first. It reads the
    // current guild anew at each call, which lets a waiting lambda see a later change.
    const GuildInfo& Own() { return *Guilds().CurrentGuild().Value().GuildInfo; }

    // Founding or joining can be under way before the document is here, so this waits for the
    // document itself and not for the membership state.
    void WaitForGuild() {
        WaitUntil([this] { return Guilds().CurrentGuild().Value().GuildInfo != nullptr; }, "the guild's document");
    }

    /// The JSON of the lines of a guild's chat, as the service keeps them.
    std::vector<std::string> Chat(const std::string& guildId) {
        // Reads the store and not the chat model, so it also works for a guild that the player is
        // not in.
        std::vector<std::string> lines;
        Resolve<CloudSdkService>().Store().Read([&](IStoreTransaction& transaction) {
            for (const StoredDocument& line :
                 transaction.DocumentsByRank("development-guilds/" + guildId + "/chat", std::nullopt, 0))
                lines.push_back(line.Json);
        });
        return lines;
    }
};

// Refusal must come before payment: after the failed try the coins are still 6000 and the player
// has no guild. The successful try then takes 5000 and leaves 1000.
TEST_F(GuildScreensGameTest, FoundingIsRefusedWithoutANameAndPaidOnlyOnceTheGuildIsMade) {
    Resolve<ICreateGuildPanelPresenter>().CreateGuild();
    Play("until createButton \n tap name \n type W  \n tap createButton \n expect at least two letters");
    EXPECT_EQ(Coins(), 6000);
    EXPECT_EQ(Guilds().State().Value(), GuildMembershipState::NoGuild);

    // The refused form stays open with its text, so typing goes on after the W and the guild is
    // named Wolves.
    Play("wait 3 \n tap name \n type olves \n tap description \n type We <size=300>hunt</size> \n tap createButton");
    WaitForGuild();
    Play("until-gone createButton");
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Own().Name, "Wolves");
    EXPECT_EQ(Own().Description, "We <size=300>hunt</size>");
    EXPECT_EQ(Own().Language, "");
    // A founder's words are shown as written, never as markup.
    Guilds().ShowGuildInfo(Guilds().CurrentGuild().Value().GuildId);
    Play("until leaveButton \n expect We <size=300>hunt</size> \n key back \n wait 1");
    // So do the guild's mission's panel and its list of members, with a member's name that holds markup.
    Task<bool> renamed = Resolve<ISocialModel>().UpdateName("<color=red>Wolf</color>");
    // A finished task tells that the rename was answered. The guild holds its own copy of the
    // member's name, so the second wait looks there before the panel is opened.
    WaitUntil([&] { return renamed.IsCompleted(); }, "the new name");
    WaitUntil(
        [this] {
            // The count is compared first, because the first entry of an empty list must not be
            // read.
            const auto& members = Own().Members;
            return members.Count() == 1 && members.begin()->second.Name == "<color=red>Wolf</color>";
        },
        "the member's new name in the guild");
    Resolve<IPanelManagementService>().Open<GuildMissionInfoPanelView>();
    // The members' row ends a name that is too long for its line in an ellipsis; its tag still shows as text.
    Play("until description \n expect We <size=300>hunt</size> \n expect <color=red>Wolf \n key back \n wait 1");

    // A form with too few coins cannot found a second guild, and says why.
    Play("currency Coins 10");
    // Nothing is typed this time, and still the message is the one about coins. The balance of 10
    // must stay as it is.
    Resolve<ICreateGuildPanelPresenter>().CreateGuild();
    Play("until createButton \n tap createButton \n expect Not enough coins");
    EXPECT_EQ(Coins(), 10);
}

TEST_F(GuildScreensGameTest, AnUnchangedEditSendsNothingAndAnewBannerIsSent) {
    Play("found-guild Wolves");
    WaitForGuild();
    const std::string id = Guilds().CurrentGuild().Value().GuildId;
    // The chat serves as the witness: a change of settings would post a line, so an equal count
    // shows that the unchanged form sent nothing. The wait after the form closes gives a late line
    // time to arrive.
    const std::size_t lines = Chat(id).size();
    Guilds().ShowGuildInfo(id);
    Play("until editButton \n tap editButton \n until updateButton \n tap updateButton \n until-gone updateButton "
         "\n wait 2");
    EXPECT_EQ(Chat(id).size(), lines) << "no change of the guild's settings was posted";

    // A copy, not a reference, since the guild's document is replaced or changed once the new
    // banner comes in.
    const GuildBannerData before = Own().Banner;
    // One step of the frame and two of the icon give different distances, so a mix-up of the two
    // fields would show. Two buttons share the name updateButton: the one under dialog confirms
    // the banner, and the later one sends the guild's form.
    Play("tap editButton \n until selectBannerButton \n tap selectBannerButton \n until frame/nextButton \n"
         "tap frame/nextButton \n tap icon/nextButton \n tap icon/nextButton \n tap dialog/updateButton \n wait 1 \n"
         "tap updateButton \n wait 3");
    WaitUntil([&] { return Own().Banner.Icon != before.Icon; }, "the new banner");
    EXPECT_EQ(Own().Banner.Frame, before.Frame + 1);
    EXPECT_EQ(Own().Banner.Icon, before.Icon + 2);
}

TEST_F(GuildScreensGameTest, TheBannerEditorClampsAndIsCancelledByClosing) {
    IGuildEditBannerPanelPresenter& editor = Resolve<IGuildEditBannerPanelPresenter>();
    // The task stays open while the player edits. Closing with the back key completes it as
    // cancelled, so Result throws and a caller cannot take the old banner for a choice.
    Task<GuildBannerData> closed = editor.EditBanner({});
    Play("until frame/nextButton \n wait 1 \n key back \n wait 1");
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_THROW(closed.Result(), OperationCanceled);

    // Each index starts far past its list. Indices count from zero, so four shapes end at 3 and
    // ten emblems at 9, and the 9 is already on show before saving.
    Task<GuildBannerData> saved =
        editor.EditBanner({.Frame = 99, .FrameColor = 99, .BgPattern = 99, .BgColor = 99, .Icon = 99});
    Play("until frame/nextButton \n expect 9 \n tap updateButton \n wait 1");
    ASSERT_TRUE(saved.IsCompleted());
    const GuildBannerData banner = saved.Result();
    EXPECT_EQ(banner.Frame, 3) << "the last of four shapes";
    EXPECT_EQ(banner.Icon, 9) << "the last of ten emblems";
}

TEST_F(GuildScreensGameTest, AnotherGuildOffersWhatTheViewerMayDoAndARequestCarriesItsMessage) {
    // Makes guild-1, shown as Guild 1#1001, with 5 of 20 places taken and entry by approval.
    Play("other-guilds 1 5 approval");
    Guilds().ShowGuildInfo("guild-1");
    Play("until joinButton \n expect Guild 1#1001 \n expect 5/20 \n until reportButton \n expect-no Leave \n"
         "expect-no Invite link \n tap joinButton \n until sendButton \n tap inputField \n type Let me "
         "<size=300>in</size> \n"
         "tap sendButton \n expect Request sent!");
    // The made-up guild starts with an empty chat, so the one line is the request. Its text is
    // searched in the stored JSON, which shows that the markup was kept as typed. Asking does not
    // make the player a member, so the state stays NoGuild.
    const std::vector<std::string> chat = Chat("guild-1");
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_NE(chat[0].find("Let me <size=300>in</size>"), std::string::npos) << chat[0];
    EXPECT_EQ(Guilds().State().Value(), GuildMembershipState::NoGuild);
}

TEST_F(GuildScreensGameTest, AnInvitationToAGuildThatApprovesShowsTheRequestAsSentFromThePanel) {
    // The link carries the id, the name and the tag, parted by #, with a plus for the space in the
    // name. Opening it sends the request at once, without the dialog for a message.
    Play("other-guilds 1 5 approval \n link brk://brackwold?joinGuild#guild-1#Guild+1#1001 \n until mainButton \n"
         "expect Your request was sent \n tap mainButton \n until reportButton \n expect Request sent! \n"
         "expect-no Join");
    // Exactly one line: following the link and then opening the guild from the message must not
    // ask twice.
    ASSERT_EQ(Chat("guild-1").size(), 1u);
    // Opened again, as any other guild is, it still knows of the request.
    Play("key back \n wait 1");
    Guilds().ShowGuildInfo("guild-1");
    Play("until reportButton \n expect Request sent! \n expect-no Join");
}

// A request that the guild declined shows no longer as sent: the guild may be asked again. Its leader is another
// player of the game's own service.
TEST_F(GuildScreensGameTest, ADeclinedRequestLeavesTheGuildJoinableAgain) {
    BackendServer& server = Resolve<CloudSdkService>().Server();
    // The answer holds both the token that the calls below are made with and the user id under
    // which the store keeps Lea's social document.
    const SignInAnswer lea = server.SignIn({"device", std::string(64, 'l')});
    const auto call = [&](const char* function, const std::string& content) {
        return server.Call(function, Serialize(BackendRequest{1, "development", "editor", content}), lea.Token);
    };
    // Lea's user is created before the guild, which is founded in Lea's name and asks for
    // approval.
    call(BackendFunctions::CreateUserFunc, Serialize(CreateUserRequest{"Lea", "3", StatsData{}, BattlePassData{}}));
    call(BackendFunctions::CreateGuildFunc,
         Serialize(CreateGuildRequest{
             "Owls", "", "en", GuildStatusType::ApprovalRequired, GuildActivityType::Casual, 0, "Lea", "3", {}}));
    std::string owls;
    // The new guild's id is read from its founder's social document. If the document or the field
    // is absent, the id stays empty and the assert ends the test here.
    Resolve<CloudSdkService>().Store().Read([&](IStoreTransaction& transaction) {
        owls = ParseJson(transaction.Document("development-social", lea.UserId).value_or("{}")).value("guildId", "");
    });
    ASSERT_FALSE(owls.empty());
    // Runs twice. On the second run the wait for joinButton is the real check: it would not appear
    // if the declined request still counted as sent.
    const auto ask = [&] {
        Guilds().ShowGuildInfo(owls);
        Play("until joinButton \n tap joinButton \n until sendButton \n tap sendButton \n expect Request sent! \n"
             "key back \n wait 1");
    };
    ask();
    // Lea turns the request away, by the line that it is in the guild's chat.
    std::string request;
    // A request is answered by the id of its chat line. The default of -1 keeps a line without a
    // sub-type from being taken for one.
    Resolve<CloudSdkService>().Store().Read([&](IStoreTransaction& transaction) {
        for (const StoredDocument& line :
             transaction.DocumentsByRank("development-guilds/" + owls + "/chat", std::nullopt, 0))
            if (ParseJson(line.Json).value("subType", -1) == static_cast<int>(GuildSystemMessages::RequestToJoin))
                request = line.Id;
    });
    ASSERT_FALSE(request.empty());
    call(BackendFunctions::ManageUserFunc,
         Serialize(GuildUserManagementRequest{owls, std::nullopt, request, GuildUserManageRequestType::Decline}));
    ask();
    EXPECT_EQ(Chat(owls).size(), 3u) << "founded, declined (whose request's line goes), asked again";
}

TEST_F(GuildScreensGameTest, AGuildThatCannotBeJoinedSaysWhy) {
    // Three reasons in turn: the guild takes invited players only, the player is at chapter 1 and
    // sees no Join even on an open guild, and the id belongs to no guild.
    Play("other-guilds 1 3 invite");
    Guilds().ShowGuildInfo("guild-1");
    Play("until reportButton \n expect Invite only \n expect-no Join");
    Play("key back \n wait 1 \n chapter 1 \n restart \n wait 2 \n other-guilds 1 3 open");
    Guilds().ShowGuildInfo("guild-1");
    Play("until reportButton \n expect-no Join");

    Guilds().ShowGuildInfo("nowhere");
    Play("wait 2 \n expect could not be loaded");
}

TEST_F(GuildScreensGameTest, TheLastMemberIsAskedTwiceBeforeTheGuildGoes) {
    Play("found-guild Wolves");
    WaitForGuild();
    Guilds().ShowGuildInfo(Guilds().CurrentGuild().Value().GuildId);
    // Closing the second question must leave the membership as it was. The long path picks the
    // close button of the message, as the guild's panel is open beneath it.
    Play("until leaveButton \n expect Invite link \n expect-no Report \n tap leaveButton \n expect really want to "
         "leave \n tap mainButton \n expect last member"
         " \n tap message/panelRect/dialog/closeButton \n wait 2");
    EXPECT_EQ(Guilds().State().Value(), GuildMembershipState::Joined);
    // Both questions come again from the start: the first confirmation given before is not
    // remembered. Only after the second does the state turn to NoGuild.
    Play("tap leaveButton \n tap mainButton \n expect last member \n tap mainButton \n wait 3");
    WaitUntil([this] { return Guilds().State().Value() == GuildMembershipState::NoGuild; }, "no guild");
}

TEST_F(GuildScreensGameTest, TheAdvancedSearchStartsOnOpenGuildsOfTheGamesLanguageAndKeepsItsFilters) {
    Play("other-guilds 3 4 open");
    const auto found = [this] {
        // Both conditions are needed. A result of an earlier search may still be held while the
        // next one runs, and before the first search there is none at all.
        WaitUntil([this] { return !Guilds().IsSearchInProgress().Value() && Guilds().LastSearchResult().Value(); },
                  "the search");
        std::vector<std::string> ids;
        for (const SearchResponse& guild :
             Guilds().LastSearchResult().Value()->Result.value_or(std::vector<SearchResponse>{}))
            ids.push_back(guild.GuildId.value_or(""));
        return ids;
    };
    // An international guild takes players of every language, so a search in the game's own finds it too.
    Resolve<IPanelManagementService>().Open<AdvSearchGuildPanelView>();
    Play("until search \n expect English \n expect Open \n tap search \n until-gone search");
    // The language filter does not work the same both ways. A search in English also finds the
    // international guild-3, while a search for International finds guild-3 alone and leaves out
    // the other two.
    EXPECT_EQ(found(), (std::vector<std::string>{"guild-1", "guild-2", "guild-3"}));

    Resolve<IPanelManagementService>().Open<AdvSearchGuildPanelView>();
    Play("until search \n expect English \n tap selectLanguageButton \n until International \n expect Any \n"
         "tap International \n until-gone Portuguese \n tap search \n until-gone search");
    EXPECT_EQ(found(), (std::vector<std::string>{"guild-3"}));
}

TEST_F(GuildScreensGameTest, TheNameAndTheInvitationAreCopiedAndAReportGoesToTheBackendAndBySupportMail) {
    Play("found-guild Wolves");
    WaitForGuild();
    const std::string id = Guilds().CurrentGuild().Value().GuildId;
    Guilds().ShowGuildInfo(id);
    Play("until copyNameButton \n wait 1 \n tap copyNameButton \n expect Copied!");
    // The first guild founded here has the tag 1, so its shown name is Wolves#1. The link puts the
    // id before the name and the tag, in the order that the invitation test opens.
    EXPECT_EQ(Phone().Text(), "Wolves#1\nGuildId: " + id) << "a debug build adds the id";
    Play("tap linkButton");
    EXPECT_EQ(Phone().Text(), "brk://brackwold?joinGuild#" + id + "#Wolves#1");

    Play("key back \n wait 1 \n other-guilds 1 2 open");
    Guilds().ShowGuildInfo("guild-1");
    Play("until reportButton \n wait 1 \n tap reportButton \n expect offensive \n tap mainButton \n wait 2");
    ASSERT_FALSE(Phone().OpenedLinks.empty());
    const std::string& mail = Phone().OpenedLinks.back();
    // rfind from position 0 can match at the start alone, so this asks whether the link begins
    // with mailto. In the subject and text below, %20 is an escaped space and %23 an escaped #.
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u) << mail;
    EXPECT_NE(mail.find("Report%20Guild%20%23guild-1"), std::string::npos) << mail;
    EXPECT_NE(mail.find("Offensive%20name%20or%20description"), std::string::npos) << mail;
}

TEST(GuildBannerTest, EveryIndexNamesAnEntryNegativeOnesToo) {
    GuildConfig config;
    config.BannerIcons = {SpriteRef("guilds/wolf"), SpriteRef("guilds/dragon"), SpriteRef("guilds/crown")};
    // Indices wrap around the three icons in both directions: 5 is 3 + 2 and gives the third, -1
    // the third and -5 the second, since -5 + 6 = 1. The % of C++ alone would leave -2 there.
    const std::pair<int, const char*> cases[] = {
        {0, "guilds/wolf"}, {3, "guilds/wolf"}, {5, "guilds/crown"}, {-1, "guilds/crown"}, {-5, "guilds/dragon"}};
    for (const auto& [index, sprite] : cases)
        EXPECT_EQ(config.GetBannerIcon(index), SpriteRef(sprite)) << index;
    EXPECT_EQ(GuildConfig{}.GetBannerIcon(-1), SpriteRef()) << "an empty list names nothing";
}

TEST(GuildInfoPanelTest, MembersRankByChaptersThenRoleThenTheLatestOnline) {
    GuildInfo guild;
    const auto add = [&](const char* id, int chapter, int hard, GuildRoleType role, std::int64_t online) {
        guild.Members.Add(id, {.LastOnline = online,
                               .HighestUnlockedChapter = chapter,
                               .HighestUnlockedChapterHard = hard,
                               .GuildRole = role});
    };
    // Chapter 13 beats any count of hard chapters at 12, and then 4 hard chapters beat 3. At equal
    // chapters the officer leads despite the older visit, and 200 comes before 100. late and twin
    // are equal in everything, and late, added first, stays ahead.
    add("early", 12, 3, GuildRoleType::Member, 100);
    add("officer", 12, 3, GuildRoleType::Officer, 50);
    add("late", 12, 3, GuildRoleType::Member, 200);
    add("hard", 12, 4, GuildRoleType::Member, 0);
    add("twin", 12, 3, GuildRoleType::Member, 200);
    add("ahead", 13, 0, GuildRoleType::Member, 0);
    std::vector<std::string> order;
    for (const auto& row : GuildInfoPanelPresenter::RankMembers(guild))
        order.push_back(row.UserId);
    EXPECT_EQ(order, (std::vector<std::string>{"ahead", "hard", "officer", "late", "twin", "early"}));
}

TEST_F(GuildScreensGameTest, TheLeaguesRunDownFromTheHighestWithTheBarAtTheGuildsLeague) {
    Play("found-guild Wolves");
    WaitForGuild();
    const std::string id = Guilds().CurrentGuild().Value().GuildId;
    // The league is set in the stored document, as no screen here raises it. The document is read,
    // changed in one field and written back whole, so that the name and the members survive.
    Resolve<CloudSdkService>().Store().Write([&](IStoreTransaction& transaction) {
        Json guild = Json::parse(*transaction.Document("development-guilds", id));
        guild["guildLeague"] = 3;
        SocialDocuments::Write(transaction, "development-guilds", id, guild, 0, "wolves");
    });
    WaitUntil([this] { return Own().GuildLeague == 3; }, "the third league");
    Resolve<IPanelManagementService>().Open<GuildLeagueInfoPanelView>();
    Play("wait 2 \n expect Your guild");
    const GuildLeagueInfoPanelView& view = Resolve<GuildLeagueInfoPanelView>();
    ASSERT_EQ(view.Content->Children().size(), 10u);
    // With ten leagues listed from the highest down, the third lies third from below. The middle
    // of its row is at 2.5 / 10 = 0.25 of the bar.
    EXPECT_FLOAT_EQ(view.SliderLeagueProgress->Value(), 0.25f);
    EXPECT_GT(view.SliderRectTransform->Height(), 1000) << "the bar runs along the list";
}

TEST_F(GuildScreensGameTest, TheRankingShowsMedalsNamesWithTagsAndPinsTheOwnGuild) {
    Play("found-guild Wolves \n other-guilds 4 4 open");
    WaitForGuild();
    Resolve<IPanelManagementService>().Open<GuildLeaderBoardsPanelView>();
    Play("until leaderboardEntryView/nameText \n wait 1 \n expect Top 200 guilds");
    // Finds a label by the name of its node within one row, so the same helper reads the listed
    // rows and the pinned one. Without such a label it gives an empty text.
    const auto text = [](const Node& row, std::string_view name) {
        for (const Label* label : row.GetAllInChildren<Label>())
            if (label->GetNode().Name() == name)
                return label->ShownText();
        return std::string();
    };
    // A hidden icon counts as no medal, even if it still holds a sprite.
    const auto medal = [](const Node& row) {
        for (const Image* image : row.GetAllInChildren<Image>())
            if (image->GetNode().Name() == "positionIcon")
                return image->IsActive() ? image->SpriteName().Name : std::string();
        return std::string();
    };
    std::vector<const GuildLeaderboardEntryView*> rows;
    // Inactive rows are left out, so the count is of what the player sees: four made-up guilds and
    // the player's own.
    for (const auto* row : Find("content")->GetAllInChildren<GuildLeaderboardEntryView>())
        if (row->IsActive())
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 5u);
    std::vector<std::string> positions, medals;
    for (const auto* row : rows) {
        positions.push_back(text(row->GetNode(), "positionText"));
        medals.push_back(medal(row->GetNode()));
    }
    // Equal scores share a place, and the next score takes the next one: the four guilds of the same chapters are
    // first with the gold medal, the player's own second with silver.
    EXPECT_EQ(positions, (std::vector<std::string>{"1", "1", "1", "1", "2"}));
    EXPECT_EQ(medals, (std::vector<std::string>{"modes/medal_gold", "modes/medal_gold", "modes/medal_gold",
                                                "modes/medal_gold", "modes/medal_silver"}));
    EXPECT_TRUE(
        std::ranges::any_of(rows, [&](const auto* row) { return text(row->GetNode(), "nameText") == "Guild 1#1001"; }));
    // The player's guild, pinned below, is the row of the list that names it.
    const Node& footer = *Find("leaderboardEntryView");
    // The tag is given by the service, so the expected name is built from the guild's document.
    // The same name must be found in the list and in the pinned row, with the same place and
    // medal.
    const std::string own = fmt::format("Wolves#{}", Own().Tag);
    const auto listed =
        std::ranges::find_if(rows, [&](const auto* row) { return text(row->GetNode(), "nameText") == own; });
    EXPECT_NE(listed, rows.end());
    EXPECT_EQ(text(footer, "nameText"), own);
    EXPECT_EQ(text(footer, "positionText"), "2");
    EXPECT_EQ(medal(footer), "modes/medal_silver");
}

TEST_F(GuildScreensGameTest, AGuildBelowTheRankingIsPinnedWithNoPlaceAndItsMembersChapters) {
    // The ranking shows 200 guilds. The made-up ones score above the player's, as in the test
    // before, so 200 of them fill the list and push the own guild out.
    Play("found-guild Wolves \n other-guilds 200 4 open");
    WaitForGuild();
    Resolve<IPanelManagementService>().Open<GuildLeaderBoardsPanelView>();
    Play("until leaderboardEntryView/nameText \n wait 1");
    const Node& footer = *Find("leaderboardEntryView");
    std::vector<std::string> texts;
    for (const Label* label : footer.GetAllInChildren<Label>())
        if (label->IsActive())
            texts.push_back(label->ShownText());
    // The expected number comes from the presenter's own sum over the guild's members. It must be
    // above zero, or a row that had loaded nothing could pass. The dash stands where a place would
    // be.
    const int chapters = GuildLeaderboardPanelPresenter::TotalOwnGuildProgression(&Own());
    EXPECT_GT(chapters, 0);
    EXPECT_THAT(texts, testing::IsSupersetOf(
                           {std::string("-"), fmt::format("Wolves#{}", Own().Tag), std::to_string(chapters)}));
}

} // namespace
} // namespace brackwold
