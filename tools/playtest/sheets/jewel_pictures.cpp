/*
 * Pictures the jewel panel, the jeweler and the loadouts with nothing, a few things and a great
 * many in them. Each picture is one script put together by the lambda in AddPictures. Its set-up
 * hands out equipment and jewels before the panel is opened, and its steps run once the panel is
 * there.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

/// Every slot worn at the rarity that opens all its sockets.
constexpr std::string_view WearAll =
    "give Equipment/0/Mythic \n wear 0 Mythic \n give Equipment/1/Mythic \n wear 1 Mythic \n give Equipment/2/Mythic "
    "\n wear 2 Mythic \n give Equipment/3/Mythic \n wear 3 Mythic \n give Equipment/4/Mythic \n wear 4 Mythic \n "
    "give Equipment/5/Mythic \n wear 5 Mythic";
/// A few jewels, some worn.
constexpr std::string_view Ordinary =
    "give Equipment/0/Mythic \n wear 0 Mythic \n give Equipment/1/Epic \n wear 1 Epic \n give Equipment/4/Legendary \n "
    "wear 4 Legendary \n give Jewels/Health 3 4 \n give Jewels/Damage 2 2 \n "
    "give Jewels/Cooldown 1 7 \n give Jewels/Vulnerable 1 10 \n give Jewels/Assassination 2 1";

void AddPictures(Gallery& gallery) {
    // The panel counts as open when orderByButton shows, and only then do the gems and the steps
    // follow. Commands that must take effect before the panel opens belong in the set-up.
    const auto add = [&gallery](const std::string& name, std::string_view setUp, std::string_view steps) {
        gallery.AddScript(
            "panels/jewels/" + name,
            fmt::format("chapter 24 \n {} \n tap equipmentButton \n tap jewelButton \n until orderByButton \n "
                        "currency Gems 500 \n {}",
                        setUp, steps));
    };
    // A wait of 0 takes the set-up's place in the script for a player who is given nothing.
    add("sockets_empty", "wait 0", "wait 1");
    add("inventory_empty", "wait 0", "tap orderByButton \n wait 1");
    // The tapped jewel_health_4 comes from "give Jewels/Health 3 4" in Ordinary. The last number
    // there is the one in the jewel's name here, so the two must change together, as must
    // Vulnerable 10 for "info".
    add("sockets_ordinary", Ordinary,
        "tap orderByButton \n tap jewel_health_4 \n tap equipBtn \n wait 1 \n tap orderByButton \n wait 1");
    add("inventory_ordinary", Ordinary, "tap orderByButton \n wait 1");
    add("inventory_full", "every-jewel", "tap orderByButton \n wait 1");
    // Taps go in pairs after the toggle, a socket and then its jewel, four times over. The
    // formatted set-up is a temporary, which lives until the call to add returns.
    add("sockets_full", fmt::format("{} \n every-jewel", WearAll),
        "tap quickAssignToggle \n tap socket_armor_epic \n tap jewel_health_10 \n tap socket_armor_legendary \n "
        "tap jewel_damage_9 \n tap socket_armor_mythic \n tap jewel_vulnerable_10 \n tap socket_helmet_epic \n "
        "tap jewel_cooldown_5 \n wait 1");
    add("info", Ordinary, "tap orderByButton \n tap jewel_vulnerable_10 \n wait 1");
    add("jeweler_empty", "wait 0", "tap jewelerButton \n wait 1");
    add("jeweler_ordinary", Ordinary, "tap jewelerButton \n tap jewelerTile0 \n wait 1.5");
    add("jeweler_full", "every-jewel \n every-jewel",
        "tap jewelerButton \n tap jewelerTile0 \n wait 0.5 \n tap jewelerTile1 \n wait 1.5");
    // The last wait picks the moment of the merge that is caught, 1.1 seconds after mergeButton.
    add("merge_animation", Ordinary,
        "tap jewelerButton \n tap jewelerTile0 \n wait 0.2 \n tap jewelerTile1 \n wait 0.2 \n tap mergeButton \n wait "
        "1.1");
    add("bulk_merge", "every-jewel \n every-jewel",
        "tap jewelerButton \n tap bulkMergeButton \n tap level2/levelToggle \n wait 1");
    add("loadouts_empty", "wait 0", "tap loadOutButton \n wait 1");
    add("loadouts_ordinary", Ordinary, "tap loadOutButton \n tap buy \n wait 1");
    // Two sockets are filled before loadOutButton is tapped. Then come three purchases, and the
    // renaming of loadOut1 last.
    add("loadouts_full", fmt::format("{} \n every-jewel", WearAll),
        "tap jewelButton \n tap quickAssignToggle \n tap socket_armor_epic \n tap jewel_health_10 \n "
        "tap socket_ring_mythic \n tap jewel_damage_9 \n tap loadOutButton \n tap buy \n tap buy \n tap buy \n "
        "tap loadOut1/btnRename \n tap inputField \n type , for the bosses of the far northern wastes \n "
        "tap mainButton \n wait 1");
}

const Registered<GallerySection> Jewels({"jewels", AddPictures});

} // namespace

} // namespace brackwold
