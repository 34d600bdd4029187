/*
 * Shows very long names in the places that have to fit them: boards, profile, guild panels, inbox
 * and main screen. Named begins each script with a signed-in player of the given name, and the
 * pictures go on from there by taps or by opening a panel from code. The boards are taken twice,
 * with an unbroken name and with a spaced one.
 */
#include "game/modes/boss_event/ui/boss_event_panel_view.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/leaderboards/i_leaderboard_panel_trigger.h"
#include "game/online/social/i_player_profile_trigger.h"
#include "game/online/social/i_social_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/gallery.h"
#include "playtest/core/script.h"
#include "playtest/run/boss_event_board.h"
#include "playtest/sheets/panel_picture.h"

#include <fmt/format.h>

namespace brackwold {

// A declaration is enough, because the class is used only as a template argument to Open.
class GuildLeaderBoardsPanelView;

namespace {

/// The longest names that players may choose, in the widest letter and with no space to break them at: a player's
/// and a guild's.
constexpr const char* PlayerName = "Wmmmmmmmmmmmmmmmmmmmmmmm";
constexpr const char* GuildName = "Wmmmmmmmmmmmmmmmmm";
/// As long, with spaces: it wraps where it may, as it always did.
constexpr const char* SpacedName = "Bram of the Far Marshes";

// Ends with a line break, so callers can append their next command directly.
std::string Named(const char* name) {
    return fmt::format("chapter 21 \n restart \n close-offer-popup \n signed-in \n rename {} \n", name);
}

// The prefix keeps the two sets of pictures apart. The callbacks copy only the pointer to the name
// and run later, so it must point to text that lasts, such as the constants above, and not to a
// temporary string.
void AddBoards(Gallery& gallery, const std::string& prefix, const char* name) {
    gallery.AddScript(prefix + "board", Named(name) + "tap leaderboardButton \n until ownRow/pointsText \n wait 1");
    gallery.AddScreen(prefix + "league_board", [name](Harness& game) {
        RunScript(game, Named(name));
        game.Resolve<ILeaderboardPanelTrigger>().Show(LeaderboardType::TimeLimitedEvent);
        // Waits for the points in the player's own row, so the board is not caught before that row
        // is there.
        RunScript(game, "until ownRow/pointsText \n wait 1");
    });
    gallery.AddScreen(prefix + "boss_board", [name](Harness& game) {
        RunScript(game, Named(name));
        OpenBossEventBoard(game, 10);
    });
}

/// The player's own name and his guild's wherever they are shown in a bounded place: one line or the place's few
/// lines, cut with an ellipsis.
const Registered<GallerySection> LongNames(
    {"long_names", [](Gallery& gallery) {
         AddBoards(gallery, "panels/long_name_", PlayerName);
         AddBoards(gallery, "panels/spaced_name_", SpacedName);
         gallery.AddScript("panels/long_name_main", Named(PlayerName) + "wait 1");
         gallery.AddScreen("panels/long_name_boss_event", [](Harness& game) {
             RunScript(game, Named(PlayerName));
             OpenPanel<BossEventPanelView>(game);
             game.Wait(2);
         });
         gallery.AddScreen("panels/long_name_profile", [](Harness& game) {
             RunScript(game, Named(PlayerName));
             // The player's own id is looked up after the script has signed him in and renamed
             // him.
             game.Resolve<IPlayerProfileTrigger>().OpenPlayer(game.Resolve<ISocialModel>().UserId());
             game.Wait(2);
         });
         // Extends the named player with a guild. The callbacks below copy this string, since the
         // local one is gone by the time they run.
         const std::string founder = Named(PlayerName) + fmt::format("found-guild {} \n wait 3 \n", GuildName);
         gallery.AddScreen("panels/long_name_guild_info", [founder](Harness& game) {
             RunScript(game, founder);
             IGuildModel& guilds = game.Resolve<IGuildModel>();
             // Reads the current guild's value, so the founder script has to have run first.
             guilds.ShowGuildInfo(guilds.CurrentGuild().Value().GuildId);
             game.Wait(2);
         });
         gallery.AddScript("panels/long_name_guild_chat",
                           founder + "tap guildButton \n until chatView/header \n guild-chat 12 \n wait 2");
         gallery.AddScreen("panels/long_name_guild_board", [founder](Harness& game) {
             RunScript(game, founder);
             game.Resolve<IPanelManagementService>().Open<GuildLeaderBoardsPanelView>();
             game.Wait(3);
         });
         // Doubled braces come out single, so the sender reads {"name":"Wmm..."}. The name goes in
         // as it is, and a quotation mark or backslash in it would break the JSON.
         const std::string inbox =
             Named(PlayerName) +
             fmt::format("inbox global 24 {{\"type\":200,\"headline\":\"A gift\",\"message\":\"For you.\","
                         "\"sender\":{{\"name\":\"{}\"}},\"items\":[{{\"Id\":0,\"Amount\":500}}]}} \n wait 2 \n"
                         "tap inboxButton \n until content \n wait 1 \n",
                         PlayerName);
         gallery.AddScript("panels/long_name_inbox", inbox);
         // The tap finds the message by its headline, so "A gift" must stay the same in both
         // places.
         gallery.AddScript("panels/long_name_inbox_message", inbox + "tap A gift \n wait 1");
     }});

} // namespace
} // namespace brackwold
