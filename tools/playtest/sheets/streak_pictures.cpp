/*
 * Takes the pictures of the login streaks, the battle pass and the growth fund, each from a
 * script. The scripts first set the chapter and the days, points or purchases that the picture
 * needs, often with a restart between, and only then open the panel. Offers that pop up at the
 * launch are closed before the battle pass widget is tapped, as they would stand in front of it.
 */
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"

namespace brackwold {

namespace {

void AddPictures(Gallery& gallery) {
    gallery.AddScript("panels/login_streak_new", "chapter 4 \n restart \n tap loginStreakButton \n wait 1");
    gallery.AddScript("panels/login_streak_claimed", "chapter 4 \n restart \n currency Gems 60 \n tap "
                                                     "loginStreakButton \n tap Claim \n wait 1");
    // The streak has to exist before it can be missed, so the 12 days come first.
    gallery.AddScript("panels/login_streak_broken", "chapter 4 \n restart \n "
                                                    "streak-days 12 \n streak-miss \n tap loginStreakButton \n wait 1");
    // 104 days put the streak well beyond the 30 in the picture's name.
    gallery.AddScript("panels/login_streak_past_30", "chapter 4 \n restart \n "
                                                     "streak-days 104 \n tap loginStreakButton \n wait 1");
    // The clock moves on while the game runs, and the restart after it brings up the early panel
    // on the new day.
    gallery.AddScript(
        "panels/early_login_streak",
        "chapter 5 \n welcome-gifts 0 \n restart \n clock +1d \n wait 2 \n restart \n until early_panel \n wait 1");
    // The first panel is closed and the clock moves 3 days more, 4 in all. The last "until" then
    // waits for the panel of the next launch, which is why the first one must be gone.
    gallery.AddScript(
        "panels/early_login_streak_late",
        "chapter 5 \n welcome-gifts 0 \n restart \n clock +1d \n wait 2 \n restart \n until early_panel \n "
        "tap early_panel/panelRect/dialog/closeButton \n wait 1 \n "
        "clock +3d \n wait 2 \n restart \n until early_panel \n wait 1");
    gallery.AddScript("panels/battle_pass_free",
                      "chapter 5 \n restart \n close-offer-popup \n currency BattlePoints 120 \n "
                      "tap battlePassWidget/button \n wait 1");
    // "buy" only starts the purchase; the tap on payButton completes it, so the widget is opened
    // after that. The other bought pictures do the same.
    gallery.AddScript("panels/battle_pass_premium",
                      "chapter 5 \n restart \n close-offer-popup \n currency BattlePoints 320 \n "
                      "buy brackwold.battle_pass \n tap payButton \n wait 1 \n "
                      "tap battlePassWidget/button \n wait 1");
    // The gallery's clock stands in June; December's season wears the winter look.
    gallery.AddScript("panels/battle_pass_winter",
                      "chapter 5 \n restart +180d \n close-offer-popup \n "
                      "currency BattlePoints 120 \n tap battlePassWidget/button \n wait 1");
    // The same steps and points as the premium picture above, so that the two differ only in the
    // season's look.
    gallery.AddScript("panels/battle_pass_winter_premium",
                      "chapter 5 \n restart +180d \n close-offer-popup \n "
                      "currency BattlePoints 320 \n buy brackwold.battle_pass \n tap payButton \n wait 1 \n "
                      "tap battlePassWidget/button \n wait 1");
    // The points are far more than the other pictures use. After everything is claimed, the script
    // waits 2 seconds and closes what came up, so that the claimed rows are seen.
    gallery.AddScript("panels/battle_pass_maxed",
                      "chapter 5 \n restart \n close-offer-popup \n currency BattlePoints 40000 \n "
                      "buy brackwold.battle_pass \n tap payButton \n wait 1 \n "
                      "tap battlePassWidget/button \n wait 1 \n tap claimAllButton \n "
                      "wait 2 \n tap closeButton \n wait 1");
    gallery.AddScript("panels/growth_fund", "chapter 11 \n wait 1 \n tap Fund \n wait 1");
    // The fund is bought before the restart. The panel that then stands over the main screen has
    // to be closed first, or the tap on "Fund" would not reach its button.
    gallery.AddScript("panels/growth_fund_bought",
                      "chapter 11 \n buy brackwold.growth_fund \n tap payButton \n "
                      "wait 1 \n restart \n tap normal_panel/closeButton \n tap Fund \n wait 1");
    // No pass is bought in this script, so activateButton leads to the offer of the pass.
    gallery.AddScript("panels/battle_pass_popup",
                      "chapter 5 \n restart \n close-offer-popup \n tap battlePassWidget/button \n "
                      "tap activateButton \n wait 1");
}

const Registered<GallerySection> Streaks({"streaks", AddPictures});

} // namespace

} // namespace brackwold
