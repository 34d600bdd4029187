/*
 * Registers pictures of the guild screens around the main panel: info, creating and editing, the
 * banner editor, join requests, search, languages, leagues and help. Each scene runs a script from
 * one of two starting points, a player without a guild or the founder of one. It then opens its
 * screen through the model, the presenter or the panel service, and not by tapping through the
 * menus. A last wait lets the screen settle.
 */
#include "game/online/guilds/i_create_guild_panel_presenter.h"
#include "game/online/guilds/i_guild_model.h"
#include "game/online/guilds/search/i_guild_select_language_panel_presenter.h"
#include "game/ui/panels/i_panel_management_service.h"
#include "playtest/core/gallery.h"
#include "playtest/core/script.h"

namespace brackwold {

// These views are named just as template arguments for opening their panels, so declarations do
// without their headers.
class AdvSearchGuildPanelView;
class GuildHelpPanelView;
class GuildLeagueInfoPanelView;

namespace {

constexpr const char* Signed = "chapter 9 \n restart \n wait 2 \n";
// Signed with a guild founded on top. Scenes that read the current guild need this one.
constexpr const char* Founder = "chapter 9 \n restart \n wait 2 \n found-guild Wolves \n wait 3 \n";

/// Opens a panel by its view type once the script has set the scene.
template <class View>
void OpenAfter(Gallery& gallery, const char* name, const char* script) {
    // The callback keeps the pointer and not the text, so the script has to live until the
    // callback runs. The string constants do, but the c_str() of a joined string would not, which
    // is why scenes that append commands have their own callbacks.
    gallery.AddScreen(name, [script](Harness& game) {
        RunScript(game, script);
        game.Resolve<IPanelManagementService>().Open<View>();
        game.Wait(2);
    });
}

const Registered<GallerySection>
    GuildScreens({"guild_screens", [](Gallery& gallery) {
                      gallery.AddScreen("panels/guild_info_own", [](Harness& game) {
                          RunScript(game, Founder);
                          IGuildModel& guilds = game.Resolve<IGuildModel>();
                          // Value() needs a current guild, which the founding in the script
                          // provides.
                          guilds.ShowGuildInfo(guilds.CurrentGuild().Value().GuildId);
                          game.Wait(2);
                      });
                      gallery.AddScreen("panels/guild_info_full", [](Harness& game) {
                          RunScript(game, std::string(Signed) + "other-guilds 1 20 approval \n");
                          // The id is that of the guild which the other-guilds command has just
                          // made, so the two have to agree.
                          game.Resolve<IGuildModel>().ShowGuildInfo("guild-1");
                          game.Wait(2);
                      });
                      gallery.AddScreen("panels/guild_info_missing", [](Harness& game) {
                          RunScript(game, Signed);
                          // No guild in this scene has this id, which brings up the panel's look
                          // for a guild that cannot be found.
                          game.Resolve<IGuildModel>().ShowGuildInfo("nowhere");
                          game.Wait(2);
                      });
                      gallery.AddScreen("panels/guild_create", [](Harness& game) {
                          // The coins are there before the panel opens, so that it shows a player
                          // who has money for the guild.
                          RunScript(game, std::string(Signed) + "currency Coins 20000");
                          game.Resolve<ICreateGuildPanelPresenter>().CreateGuild();
                          game.Wait(2);
                      });
                      gallery.AddScreen("panels/guild_edit", [](Harness& game) {
                          RunScript(game, Founder);
                          const CurrentGuildValue& guild = game.Resolve<IGuildModel>().CurrentGuild().Value();
                          // Editing starts from the guild's present details, so GuildInfo has to
                          // be set by the time it is dereferenced here.
                          game.Resolve<ICreateGuildPanelPresenter>().EditGuildInfo(guild.GuildId, *guild.GuildInfo);
                          game.Wait(2);
                      });
                      gallery.AddScreen("panels/guild_banner_editor", [](Harness& game) {
                          RunScript(game, std::string(Signed) + "currency Coins 20000");
                          game.Resolve<ICreateGuildPanelPresenter>().CreateGuild();
                          // The banner editor is reached from within the create panel, so the
                          // script goes on after CreateGuild and gives that panel a second to
                          // appear.
                          RunScript(game, "wait 1 \n tap selectBannerButton \n wait 1");
                      });
                      gallery.AddScreen("panels/guild_send_request", [](Harness& game) {
                          // The guild is made with approval, so that joinButton leads to a request
                          // and not straight into the guild.
                          RunScript(game, std::string(Signed) + "other-guilds 1 5 approval \n");
                          game.Resolve<IGuildModel>().ShowGuildInfo("guild-1");
                          RunScript(game, "wait 2 \n tap joinButton \n wait 1");
                      });
                      OpenAfter<AdvSearchGuildPanelView>(gallery, "panels/guild_advanced_search", Signed);
                      gallery.AddScreen("panels/guild_languages", [](Harness& game) {
                          RunScript(game, Signed);
                          // The callback does nothing, since the picture shows the list and no
                          // language is picked.
                          game.Resolve<IGuildSelectLanguagePanelPresenter>().SelectLanguage([](const std::string&) {},
                                                                                            true);
                          game.Wait(2);
                      });
                      // The leagues are shown to a founder, while the search and the help start
                      // without a guild.
                      OpenAfter<GuildLeagueInfoPanelView>(gallery, "panels/guild_leagues", Founder);
                      OpenAfter<GuildHelpPanelView>(gallery, "panels/guild_help", Signed);
                  }});

} // namespace

} // namespace brackwold
