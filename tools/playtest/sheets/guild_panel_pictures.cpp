/*
 * Registers scripted pictures of the guild panel, which shows the search to a player without a
 * guild and the chat to a founder. Each script joins Player with either Open or Founder and then
 * adds its own commands. The shared pieces all end in a line break, so that they can be joined as
 * they are.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/script.h"

#include <string>

namespace brackwold {
namespace {

/// A player past the guild chapter on the main screen, with the popups of the day closed.
constexpr const char* Player = "chapter 9 \n restart \n wait 2 \n key back \n wait 1 \n";
constexpr const char* Open = "tap guildButton \n wait 2 \n";
// Founds the guild before tapping guildButton, and waits for the chat's header, so that commands
// added after it find the chat open.
constexpr const char* Founder = "found-guild Wolves \n wait 2 \n tap guildButton \n until chatView/header \n";

const Registered<GallerySection>
    GuildPanel({"guild_panel", [](Gallery& gallery) {
                    gallery.AddScript("panels/guild_search_empty", std::string(Player) + Open);
                    // The samples are made before the panel opens, so that its first search can
                    // list them.
                    gallery.AddScript("panels/guild_search", std::string(Player) + "guild-samples 5 \n" + Open);
                    gallery.AddScript("panels/guild_search_full", std::string(Player) + "guild-samples 40 \n" + Open);
                    gallery.AddScript("panels/guild_chat_empty", std::string(Player) + Founder + "wait 1");
                    gallery.AddScript("panels/guild_chat", std::string(Player) + Founder + "guild-chat 12 \n wait 1");
                    gallery.AddScript("panels/guild_chat_full",
                                      std::string(Player) + Founder + "guild-chat 100 \n wait 1");
                    // The drag keeps x at 540 and moves y by 800, from 900 to 1700, over a chat
                    // long enough to scroll.
                    gallery.AddScript("panels/guild_chat_full_scrolled",
                                      std::string(Player) + Founder +
                                          "guild-chat 100 \n wait 1 \n drag 540 900 540 1700 \n wait 1");
                    gallery.AddScript("panels/guild_gift_choice",
                                      std::string(Player) + Founder + "tap giftRequestButton/button \n wait 1");
                }});

} // namespace
} // namespace brackwold
