/*
 * Registers pictures of the hero panels for players at different stages. Most are scripts:
 * AddScreens joins a set-up that creates a player to the taps that lead on from there, one script
 * for each row of Screens, so another screen takes only another row. The other two, SwapWarriors
 * and ChooseShards, prepare the harness themselves and open their panel from code instead of
 * through buttons.
 */
#include "game/meta/heroes/hero_panel_triggers.h"
#include "game/meta/heroes/shards/i_hero_shard_reward_selection_panel_model.h"
#include "playtest/core/gallery.h"
#include "playtest/core/harness.h"
#include "playtest/core/script.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

namespace {

struct Screen {
    std::string_view Name;
    std::string_view Player;
    std::string_view Taps;
};

// Like the other set-ups, this ends with its own line break, because AddScreens puts nothing
// between a set-up and its taps. Without it the first tap would run into the last command.
constexpr std::string_view Newcomer = "chapter 4 \n currency Gems 100 \n tap heroesButton \n";
constexpr std::string_view Veteran = "hero Knight 44 9 \n hero DarkRanger 12 \n hero ArcaneMage 19 6 0 \n chapter 9 \n"
                                     "close-offer-popup \n currency Coins 90000 "
                                     "\n currency HeroOrb 400 \n currency SkillBookCore 12 \n"
                                     "give HeroShards/HeroShardConcrete/Knight 60 \n tap heroesButton \n";
// Goes one tap further than Veteran, into the details, and so does Elder. Rows built on these two
// therefore start at the tabs, or need no taps.
constexpr std::string_view Master = "hero ArcaneMage 120 30 5 10 \n chapter 9 \n close-offer-popup \n"
                                    "tap heroesButton \n tap detailsButton \n";
/// Far enough for the hero of the day's tile, at the end of the list.
constexpr std::string_view Returning = "chapter 12 \n wait 3 \n key back \n wait 1 \n tap heroesButton \n";
/// A level short of the last, where the longest values meet their steps.
constexpr std::string_view Elder = "hero ArcaneMage 119 30 5 10 \n chapter 9 \n close-offer-popup \n"
                                   "tap heroesButton \n tap detailsButton \n";

constexpr Screen Screens[] = {
    {"overview_tutorial", Newcomer, ""},
    {"locked", Newcomer, "tap Knight \n tap unlockButton"},
    {"unlocked", Newcomer, "tap Knight \n tap unlockButton \n wait 1 \n tap unlockButton \n wait 2"},
    {"overview", Veteran, "tap Knight"},
    {"hero_of_the_day", Returning,
     "drag 540 1600 540 800 0.5 \n wait 1 \n drag 540 1600 540 800 0.5 \n wait 1 \n drag 540 1600 540 800 0.5"},
    {"level", Veteran, "tap Knight \n tap detailsButton"},
    {"level_effects", Veteran, "tap Knight \n tap detailsButton \n tap levelPage/right/grip"},
    {"rank", Veteran, "tap Knight \n tap detailsButton \n tap rankTab"},
    {"skills", Veteran, "tap Knight \n tap detailsButton \n tap skillsTab"},
    {"skill_upgrade", Veteran, "tap Knight \n tap detailsButton \n tap skillsTab \n tap upgradeButton \n wait 2"},
    {"core_skill", Veteran, "tap detailsButton \n tap upgradeButton \n wait 1"},
    {"rank_due", Veteran, "tap detailsButton \n tap rankTab"},
    {"rank_up", Veteran, "tap detailsButton \n tap rankTab \n tap upgradeButton \n wait 3"},
    {"reset", Veteran, "tap detailsButton \n tap resetButton"},
    {"factions", Veteran, "tap detailsButton \n tap factionButton"},
    {"system_info", Veteran, "tap detailsButton \n tap rankTab \n tap infoButton"},
    {"base_stats", Veteran, "tap DarkRanger \n tap detailsButton \n tap baseStatsButton"},
    {"level_maxed", Master, ""},
    {"level_near_max", Elder, ""},
    {"rank_maxed", Master, "tap rankTab"},
    {"skills_maxed", Master, "tap skillsTab"},
};

// The row "rank_maxed" becomes "hero_panels/rank_maxed": Master's commands, then "tap rankTab",
// then a closing wait of 1. Where the taps are empty, as in "level_maxed", a blank line is left
// before that wait.
void AddScreens(Gallery& gallery) {
    for (const Screen& screen : Screens)
        gallery.AddScript(fmt::format("hero_panels/{}", screen.Name),
                          fmt::format("{}{}\n wait 1", screen.Player, screen.Taps));
}

// The script finishes before the trigger opens the panel, so the Knight is already there when it
// opens.
void SwapWarriors(Harness& game) {
    RunScript(game, "hero Knight 12");
    game.Resolve<IHeroQuickSwapPanelTrigger>().OpenForFaction(HeroFactionType::WarriorsGuild);
}

// The amount goes into the model first, so the view can read 10 as soon as it opens.
void ChooseShards(Harness& game) {
    game.Resolve<IHeroShardRewardSelectionPanelModel>().SetHeroShardAmount(10);
    OpenPanel<HeroShardRewardSelectionPanelView>(game);
}

const Registered<GallerySection> HeroPanels({"hero_panels", AddScreens});
const Registered<PanelPicture> QuickSwap({"heroes_quick_swap", SwapWarriors});
const Registered<PanelPicture> ShardChoice({"heroes_shard_choice", ChooseShards});

} // namespace

} // namespace brackwold
