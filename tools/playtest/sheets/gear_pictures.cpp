/*
 * Registers scripted pictures of the equipment screen, its item dialog, the stats and the
 * blacksmith. Two helpers put a shared opening around each picture's set-up and steps: one in
 * chapter 2 with fixed currencies, the other in chapter 24 for the jewel sockets. Both tap
 * equipmentButton after the set-up, so a set-up has to leave the game where that button can be
 * reached.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

/// Each screen empty, with an ordinary handful worn and owned, and full: every item at every rarity, or all maxed.
void AddPictures(Gallery& gallery) {
    // Items are given before they are worn, and each wear command names an item and rarity given
    // above it. Items 0, 7 and 23 are put on, and the rest stay in the bag for the tiles.
    const std::string ordinary =
        "give Equipment/0/Epic \n give Equipment/7/Rare \n give Equipment/2/Great 3 \n give Equipment/9/Legendary \n"
        "give Equipment/16/Common 2 \n give Equipment/23/Mythic \n give Equipment/24/Ascended \n wear 0 Epic \n"
        "wear 7 Rare \n wear 23 Mythic";
    // The set-up runs after the currencies and before the screen opens, and the steps run a second
    // after it. Pictures of the bare screen therefore need no more than "wait 0.1".
    const auto add = [&gallery](const std::string& name, const std::string& setup, std::string_view steps) {
        gallery.AddScript("panels/gear/" + name,
                          fmt::format("chapter 2 \n currency Coins 12000 \n currency Gems 400 \n"
                                      "currency EquipmentScrollsArmor 30 \n {} \n tap equipmentButton \n wait 1 \n {}",
                                      setup, steps));
    };
    add("equipment_empty", "equipment none", "wait 0.1");
    add("equipment_ordinary", ordinary, "wait 0.1");
    add("equipment_full", "equipment all", "wait 0.1");
    add("equipment_full_filter_all", "equipment all", "tap All \n wait 0.2");
    add("equipment_maxed", "equipment maxed \n wear 0 Mythic \n wear 1 Mythic \n wear 2 Mythic \n wear 3 Mythic",
        "wait 0.1");
    // The slot opens the dialog for the worn item, whereas tile1 in the next picture opens it for
    // one in the bag.
    add("dialog_worn", ordinary, "tap armorSlot \n wait 1");
    add("dialog_new", ordinary, "tap tile1 \n wait 1");
    add("dialog_maxed", "equipment maxed \n wear 0 Mythic", "tap armorSlot \n wait 1");
    add("stats", ordinary, "tap statsButton \n wait 1");
    add("blacksmith_empty", "equipment none", "tap blacksmithButton \n wait 1");
    add("blacksmith_ordinary", ordinary, "tap blacksmithButton \n wait 1");
    add("blacksmith_full", "equipment all", "tap blacksmithButton \n wait 1");
    add("blacksmith_exchange", ordinary, "tap blacksmithButton \n wait 1 \n tap exchangeTab \n wait 1");
    // This script and the next differ in their last wait alone: 1.1 seconds after the tap catches
    // the fusing under way, and 4 seconds shows how it ends. Keep their steps alike.
    add("fuse_animation", ordinary,
        "tap blacksmithButton \n wait 1 \n tap tile0 \n wait 0.2 \n tap tile1 \n wait 0.2 \n tap tile2 \n wait 0.2 \n "
        "tap fuseButton \n wait 1.1");
    add("fuse_animation_end", ordinary,
        "tap blacksmithButton \n wait 1 \n tap tile0 \n wait 0.2 \n tap tile1 \n wait 0.2 \n tap tile2 \n wait 0.2 \n "
        "tap fuseButton \n wait 4");
    // With the jewels open, the worn slots show their sockets.
    const std::string sockets = ordinary +
                                " \n give Jewels/Health 1 4 \n give Jewels/Damage 1 8 \n tap equipmentButton \n "
                                "tap jewelButton \n tap quickAssignToggle \n tap socket_armor_epic \n "
                                "tap jewel_health_4 \n wait 0.5 \n key back \n wait 1";
    // Like the helper above, but in chapter 24 and without the currencies. The sockets set-up
    // opens the equipment screen itself to place a jewel, so it finishes with "key back" and a
    // wait, and this tap on equipmentButton then opens the screen afresh.
    const auto unlocked = [&gallery](const std::string& name, const std::string& setup, std::string_view steps) {
        gallery.AddScript("panels/gear/" + name,
                          fmt::format("chapter 24 \n {} \n tap equipmentButton \n wait 1 \n {}", setup, steps));
    };
    unlocked("equipment_sockets", sockets, "wait 0.1");
    unlocked("dialog_sockets", sockets, "tap armorSlot \n wait 1");
}

const Registered<GallerySection> Gear({"gear", AddPictures});

} // namespace

} // namespace brackwold
