/*
 * Registers pictures of the guild missions, their welcome and result, the guild shop, the event
 * offer and the leaderboards. They share script pieces: Founder creates the guild, and Missions
 * opens the missions panel by link. Scenes with points also write runs through the guild
 * persistence and restart so that they count. Founder has to keep "chapter 9" as its first nine
 * characters, since the jewel shop's script replaces exactly those with "chapter 20".
 */
#include "game/online/guilds/i_guild_persistence.h"
#include "game/online/guilds/missions/i_guild_mission_model.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/gallery.h"
#include "playtest/core/script.h"

#include <fmt/format.h>

namespace brackwold {

class GuildLeaderBoardsPanelView;
class GuildMissionsPanelView;

namespace {

/// A founder on the main screen, with the week's mission running and its welcome seen.
constexpr const char* Founder = "chapter 9 \n restart \n close-offer-popup \n found-guild Wolves \n wait 5 \n";
// Awesome closes the welcome that the link brings up first, and playButton shows that the panel
// behind it is ready. There is no line break at the end, so whatever is appended has to begin with
// one, while Founder ends with its own.
constexpr const char* Missions = "link brk://brackwold?guildMissionMode \n until Awesome \n tap Awesome \n"
                                 "until baseView/playButton \n wait 2";

/// The runs are registered with the next main screen, as after a run.
void WithPoints(Harness& game, int points) {
    // Comes first because the runs need a guild to belong to, and the mission's id is read once
    // the script has finished.
    RunScript(game, Founder);
    IGuildPersistence& guild = game.Resolve<IGuildPersistence>();
    const std::string mission = game.Resolve<IGuildMissionModel>().Id().Value();
    // Splits the points into runs of at most 5000: 12'000 becomes 5000, 5000 and 2000, and 60'000
    // becomes twelve full runs. Zero or less records no run.
    for (int left = points; left > 0; left -= 5000)
        guild.PersistRun(mission, std::min(left, 5000));
    RunScript(game, fmt::format("restart \n wait 3 \n {}", Missions));
}

const Registered<GallerySection> GuildMissions(
    {"guild_missions", [](Gallery& gallery) {
         gallery.AddScript("panels/guild_mission_welcome",
                           std::string(Founder) + "link brk://brackwold?guildMissionMode \n until Awesome \n wait 1");
         gallery.AddScript("panels/guild_missions", std::string(Founder) + Missions);
         for (const int points : {12'000, 60'000})
             gallery.AddScreen(fmt::format("panels/guild_missions_{}", points), [points](Harness& game) {
                 WithPoints(game, points);
                 game.Wait(3);
             });
         gallery.AddScreen("panels/guild_missions_none", [](Harness& game) {
             // With the mission switched off, the panel is opened through the panel service,
             // because the shared steps would wait for the welcome and the play button of a
             // running mission.
             RunScript(game, std::string(Founder) + "schedule guildMission off \n restart \n wait 3");
             game.Resolve<IPanelManagementService>().Open<GuildMissionsPanelView>();
             game.Wait(2);
         });
         gallery.AddScreen("panels/guild_mission_result", [](Harness& game) {
             WithPoints(game, 10'000);
             // The first "key back" leaves the missions panel that WithPoints opened. Restarting
             // seven days later puts the mission's week in the past, and the link then leads to
             // its result.
             RunScript(game, "key back \n wait 1 \n restart +7d \n wait 5 \n key back \n wait 1 \n"
                             "link brk://brackwold?guildMissionMode \n wait 1");
             game.Wait(1);
         });
         gallery.AddScript("panels/guild_shop",
                           std::string(Founder) + Missions + "\n tap baseView/leftButton \n wait 2");
         // Past the jewels' chapter, at the third jewel level; the tap scrolls to the jewels.
         gallery.AddScript("panels/guild_shop_jewels",
                           std::string(Founder).replace(0, 9, "chapter 20") + Missions +
                               "\n tap baseView/leftButton \n wait 1 \n tap buttonIncreaseJewelsLevel \n"
                               "tap buttonIncreaseJewelsLevel \n wait 1");
         gallery.AddScript("panels/guild_event_offer",
                           std::string(Founder) + Missions + "\n tap offerButton \n until buyOfferButton \n wait 1");
         gallery.AddScript("panels/guild_mission_members",
                           std::string(Founder) + Missions + "\n tap guildMembersButton \n wait 2");
         gallery.AddScreen("panels/guild_leaderboard", [](Harness& game) {
             RunScript(game, Founder);
             game.Resolve<IPanelManagementService>().Open<GuildLeaderBoardsPanelView>();
             game.Wait(3);
         });
         // The most that the ranking shows, equal scores sharing a place, and the founder's new guild below
         // them, pinned at the foot with no place.
         gallery.AddScreen("panels/guild_leaderboard_200_rows", [](Harness& game) {
             // The sample guilds are added after the founding and before the panel opens, so that
             // the ranking has them all when it is first shown.
             RunScript(game, std::string(Founder) + "guild-samples 200 \n wait 2");
             game.Resolve<IPanelManagementService>().Open<GuildLeaderBoardsPanelView>();
             game.Wait(3);
         });
     }});

} // namespace

} // namespace brackwold
