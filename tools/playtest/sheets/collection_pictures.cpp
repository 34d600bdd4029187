/*
 * Registers scripted pictures of the collection: the armory, the bestiary, the info panels and the
 * weapon forge, with little, some or everything collected. Most scripts are put together from a
 * set-up, a fixed walk into the collection and a few closing steps. The set-up therefore has to
 * end where collectionButton can be tapped, and the steps begin with the armory showing.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

/// An elite met six times, so that its reward and its first bounty wait. Back on the main screen, the lucky wheel's
/// event opens its panel first.
constexpr std::string_view MeetOgres =
    "run --chapter 1 \n spawn Ogre 6 \n wait 0.5 \n strike 1000000 none \n wait 2 \n scene main \n "
    "tap normal_panel/closeButton \n until collectionButton";

void AddPictures(Gallery& gallery) {
    // Joins the parts into one script under panels/collection/. For bestiary_empty that gives
    // "chapter 1", "tap collectionButton", "until armoryButton", "tap bestiaryButton" and "wait
    // 1", in that order.
    const auto add = [&gallery](const std::string& name, std::string_view setUp, std::string_view steps) {
        gallery.AddScript("panels/collection/" + name,
                          fmt::format("{} \n tap collectionButton \n until armoryButton \n {}", setUp, steps));
    };
    add("armory_empty", "chapter 1", "wait 1");
    add("armory_ordinary", "chapter 12", "wait 1");
    add("armory_full", "chapter 60 \n collection-full", "wait 1");
    add("bestiary_empty", "chapter 1", "tap bestiaryButton \n wait 1");
    // MeetOgres leaves the main screen for a run, so it ends by waiting for collectionButton,
    // which is the first thing the shared walk taps. The chapter is set ahead of it.
    add("bestiary_ordinary", fmt::format("chapter 12 \n {}", MeetOgres), "tap bestiaryButton \n wait 1");
    add("bestiary_full", "chapter 60 \n collection-full", "tap bestiaryButton \n wait 1");
    add("enemy_info", fmt::format("chapter 12 \n {}", MeetOgres),
        "tap bestiaryButton \n tap bestiary_Ogre \n tap bestiary_Ogre \n wait 2");
    add("enemy_info_maxed", "chapter 60 \n collection-full", "tap bestiaryButton \n tap bestiary_Spider \n wait 1");
    add("tome_info", "chapter 1", "tap collection_Evasion \n wait 1");
    add("crystal_info", "chapter 60 \n collection-full", "tap collection_Shield \n wait 1");
    add("weapon_info", "chapter 3", "tap collection_Crossbow \n tap collection_Crossbow \n wait 2");
    add("hero_weapon_info", "chapter 3", "tap collection_Katana \n wait 1");
    add("forge_empty", "chapter 20", "tap collection_Katana \n tap rightTabButton \n wait 1");
    // Works in the forge before the picture is taken: actionButton, then the right-hand stat at
    // level2, actionButton again, and mainButton to finish. The cards and tokens have to be given
    // first, while the script is still outside the collection.
    add("forge_ordinary", "chapter 20 \n give WeaponCards/Katana 12 \n give SuperToken 3",
        "tap collection_Katana \n tap rightTabButton \n tap actionButton \n "
        "tap level2/weaponUpgradeStatViewRight/statButton \n tap actionButton \n tap mainButton \n wait 1");
    add("forge_full", "chapter 60 \n collection-full", "tap collection_Katana \n tap rightTabButton \n wait 1");
    // The first arena day is one of the katana's cards: its panel advertises them, and their popup opens the forge
    // alone.
    add("weapon_offer", "clock 2026-01-05T12:00 \n restart \n chapter 20 \n close-offer-popup",
        "tap collection_Katana \n until offerButton \n wait 1");
    // Added directly, because the helper would put a tap on collectionButton between set-up and
    // steps, and this path enters the forge through the shop and the offer popup. The folder is
    // therefore written out in the name. The clock is set before the restart, so that the game
    // starts on that day.
    gallery.AddScript("panels/collection/forge_from_offer",
                      "clock 2026-01-05T12:00 \n restart \n chapter 20 \n tap shopButton \n wait 1 \n "
                      "offer-popup brackwold.forge.cards \n until popup \n wait 1 \n tap buttonForgeTree \n until "
                      "actionButton \n wait 1");
}

const Registered<GallerySection> Collection({"collection", AddPictures});

} // namespace

} // namespace brackwold
