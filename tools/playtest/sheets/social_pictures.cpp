/*
 * Takes the pictures of profiles, leaderboards and the inbox. The single panels at the end of the
 * file go through openers that first wait for the social document, while the gallery sections
 * drive the game by scripts. Those scripts put messages or rivals in place, give them time to
 * arrive, and then tap their way to the panel. Where a script can't reach something, such as the
 * event's board, a screen mixes scripts with calls to the game's services.
 */
#include "game/modes/adventure/i_adventure_model.h"
#include "game/online/auth/i_authentication_service.h"
#include "game/online/inbox/panels/inbox_panels.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/online/leaderboards/panels/leaderboard_panel_view.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/online/social/panels/rename_panel.h"
#include "game/online/social/panels/report_panel.h"
#include "game/online/social/panels/sign_in_prompt.h"
#include "playtest/core/gallery.h"
#include "playtest/core/harness.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {
namespace {

/// Until the device has signed in and the backend has written the player's social document.
void AwaitSocial(Harness& game) {
    const auto& social = game.Resolve<ISocialModel>();
    // The condition reads the data anew at each check, so it sees the document once it is
    // initialized. The text names what was awaited.
    game.WaitUntil([&] { return social.Data().Value()->IsInitialized; }, "the social document");
}

void OpenOwnProfile(Harness& game) {
    AwaitSocial(game);
    // The user id is read only after the wait, when the sign-in is done.
    game.Resolve<IPlayerProfileTrigger>().OpenPlayer(game.Resolve<ISocialModel>().UserId());
}

/// Nobody has this id, so the profile shows its error face.
void OpenMissingProfile(Harness& game) {
    AwaitSocial(game);
    game.Resolve<IPlayerProfileTrigger>().OpenPlayer("nobody");
}

void OpenRename(Harness& game) {
    AwaitSocial(game);
    OpenPanel<PlayerNameChangePanelView>(game);
}

void OpenReport(Harness& game) {
    AwaitSocial(game);
    // The player reports himself: the same id stands for the reported player and goes, with his
    // own social data, into the report.
    const std::string id = game.Resolve<ISocialModel>().UserId();
    game.Resolve<IPlayerProfileTrigger>().ReportPlayer(id, {id, *game.Resolve<ISocialModel>().Data().Value()});
}

void OpenSignInPrompt(Harness& game) {
    AwaitSocial(game);
    // The order matters: the wait needs a signed-in player, and the prompt is meant for one who is
    // not. Logging out first would leave AwaitSocial waiting for a document of nobody.
    game.Resolve<IAuthenticationService>().Logout();
    OpenPanel<LogForSocialPanelView>(game);
}

void OpenBoard(Harness& game) {
    AwaitSocial(game);
    OpenPanel<LeaderBoardsPanelView>(game);
}

void OpenInbox(Harness& game) {
    AwaitSocial(game);
    OpenPanel<InboxPanelView>(game);
}

/// Two operators' messages, one with a gift, and a medal of the monthly boards.
constexpr const char* InboxMessages =
    "wait 3\n"
    "inbox global 24 {\"type\":200,\"headline\":\"A gift from us\",\"message\":\"Thank you for playing!\","
    "\"sender\":{\"name\":\"The team\"},\"items\":[{\"Id\":29,\"Amount\":50},{\"Id\":0,\"Amount\":500}]}\n"
    "inbox personal 0 {\"type\":400,\"subType\":41}\n"
    "wait 2\n"
    "tap inboxButton\n"
    "until content\n";

const Registered<GallerySection>
    InboxPictures({"inbox", [](Gallery& gallery) {
                       // InboxMessages ends in a line break after "until content", so the added
                       // steps begin as a command of their own.
                       gallery.AddScript("panels/inbox_ordinary", std::string(InboxMessages) + "wait 1");
                       gallery.AddScript("panels/inbox_message",
                                         std::string(InboxMessages) + "tap content/button\nwait 1");
                   }});
/// The message panel for each kind of message, and the System ones for each sub-type.
const Registered<GallerySection> MessageKindPictures(
    {"inbox_kinds", [](Gallery& gallery) {
         // The first of each pair goes into the picture's name, the second is the message as JSON.
         // Raw strings keep the quotes readable. The medals' "content" is itself JSON inside a
         // string, so its inner quotes keep their backslashes.
         const std::pair<const char*, const char*> kinds[] = {
             {"support", R"({"type":300,"headline":"About your purchase","message":"We have looked into it.",)"
                         R"("sender":{"name":"Support"}})"},
             {"webstore", R"({"type":350,"items":[{"Id":0,"Amount":1200}]})"},
             {"system_kicked", R"({"type":400,"subType":10,"sender":{"name":"Wolves"}})"},
             {"system_guild_taken", R"({"type":400,"subType":11,"content":"1780847200000"})"},
             {"system_cheat_confirmed",
              R"({"type":400,"subType":30,"content":"a run of chapter 12 that no hero could finish so fast."})"},
             {"system_offensive_name", R"({"type":400,"subType":31})"},
             {"system_suspected_cheating", R"({"type":400,"subType":32})"},
             {"system_gold_medal",
              R"({"type":400,"subType":40,"content":"{\"Chapter\":12}","items":[{"Id":0,"Amount":300}]})"},
             {"system_bronze_medal",
              R"({"type":400,"subType":42,"content":"{\"Chapter\":7,\"Mode\":\"Hard\"}","items":[{"Id":0,"Amount":100}]})"}};
         // The JSON is passed to the format as an argument, so its braces need no doubling, unlike
         // those in the format strings further down.
         for (const auto& [name, json] : kinds)
             gallery.AddScript(std::string("panels/inbox_kind_") + name,
                               fmt::format("wait 3\ninbox personal 0 {}\nwait 2\ntap inboxButton\nuntil content\n"
                                           "tap content/button\nwait 1",
                                           json));
     }});
/// A long inbox: operators' messages, gifts and medals mixed.
const Registered<GallerySection> FullInboxPictures(
    {"inbox_full", [](Gallery& gallery) {
         std::string script = "wait 3\n";
         // Each third message is a medal, the others are gifts from the operators, which makes 10
         // medals and 20 gifts. The medal's sub-type goes round: i = 3 gives 40 + 3 / 3 = 41, i =
         // 6 gives 42, and i = 9 gives 40 + 0 = 40. The gifts grow with i, from 10 for "News 1" to
         // 290 for "News 29".
         for (int i = 1; i <= 30; ++i)
             script += i % 3 == 0 ? fmt::format("inbox personal 0 {{\"type\":400,\"subType\":{}}}\n", 40 + i % 9 / 3)
                                  : fmt::format("inbox global 24 {{\"type\":200,\"headline\":\"News {}\",\"message\":"
                                                "\"Something new.\",\"items\":[{{\"Id\":0,\"Amount\":{}}}]}}\n",
                                                i, i * 10);
         // The messages get 2 seconds to arrive before the inbox is opened.
         gallery.AddScript("panels/inbox_full", script + "wait 2\ntap inboxButton\nuntil content\nwait 1");
     }});
/// The message panel with each call to action; the events are those of the gallery's clock, running or not.
const Registered<GallerySection> CallToActionPictures(
    {"inbox_cta", [](Gallery& gallery) {
         // The number is the message's "ctaType"; the name serves only the picture's path. Type 8
         // needs extra data, which the screen below adds.
         const std::pair<const char*, int> kinds[] = {
             {"community", 1},     {"lucky_draw", 5},     {"boss_event", 6},    {"store", 10},      {"mega_wheel", 20},
             {"normal_wheel", 21}, {"treasure_road", 23}, {"offer_road", 24},   {"offer_list", 25}, {"dungeon", 26},
             {"arena", 7},         {"adventure", 8},      {"guild_mission", 22}};
         for (const auto& [name, cta] : kinds)
             gallery.AddScreen(std::string("panels/inbox_cta_") + name, [cta](Harness& game) {
                 // The chapter is set in a script of its own, because the adventure's id has to be
                 // read from the game after it and before the message is written.
                 RunScript(game, "chapter 30\nwait 3");
                 // An adventure's call to action names the adventure: the one on the gallery's clock.
                 const std::string data =
                     cta == 8 ? fmt::format(",\"ctaData\":\"{}\"", game.Resolve<IAdventureModel>().AdventureId()) : "";
                 // The data brings its own leading comma, so the JSON stays valid without it: type
                 // 7 ends in "ctaType":7}, type 8 in "ctaType":8,"ctaData":"..."}. The tap finds
                 // the message by its headline, so the two texts must stay the same.
                 RunScript(game, fmt::format("inbox global 24 {{\"type\":200,\"headline\":\"Come and see\",\"message\":"
                                             "\"Something is waiting for you.\",\"ctaType\":{}{}}}\nwait 2\n"
                                             "tap inboxButton\nuntil content\ntap Come and see\nwait 1",
                                             cta, data));
             });
     }});
/// A board of 200 other players, and the profile of one of them.
const Registered<GallerySection> RivalPictures(
    {"leaderboard_rivals", [](Gallery& gallery) {
         // The rivals are made before the board is opened, and "until content" holds the picture
         // back until the list is there.
         gallery.AddScript("panels/leaderboard_200_rows",
                           "chapter 6\nwait 3\nrivals 200 1\ntap leaderboardButton\nuntil content\nwait 2");
         // The league event's board, titled with the league played, counting down to the event's end.
         gallery.AddScreen("panels/leaderboard_event", [](Harness& game) {
             RunScript(game, "chapter 6\nwait 3");
             // The event's board is opened through the trigger, between two scripts, rather than
             // by the leaderboard button. The second script waits for the points in the player's
             // own row.
             game.Resolve<ILeaderboardPanelTrigger>().Show(LeaderboardType::TimeLimitedEvent);
             RunScript(game, "until ownRow/pointsText\nwait 1");
         });
         // Three rivals are enough here: the script taps the one shown as "Rival 2" and waits for
         // the report button on the profile.
         gallery.AddScript("panels/profile_other",
                           "chapter 6\nwait 3\nrivals 3 1\ntap leaderboardButton\nuntil content\nwait 2\n"
                           "tap Rival 2\nuntil reportButton\nwait 1");
     }});
// These go through the panels section, which adds its second of rest after each opener. OpenInbox
// sends no message first, hence the name of this picture.
const Registered<PanelPicture> EmptyInbox({"inbox_empty", OpenInbox});
const Registered<PanelPicture> OwnProfile({"profile_own", OpenOwnProfile});
const Registered<PanelPicture> MissingProfile({"profile_error", OpenMissingProfile});
const Registered<PanelPicture> Rename({"profile_rename", OpenRename});
const Registered<PanelPicture> Report({"profile_report", OpenReport});
const Registered<PanelPicture> SignInPrompt({"social_sign_in", OpenSignInPrompt});
const Registered<PanelPicture> Board({"leaderboard_own_row", OpenBoard});

} // namespace
} // namespace brackwold
