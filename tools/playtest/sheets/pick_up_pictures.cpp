#include "game/run/pickups/breakable_item_view.h"
#include "game/run/pickups/i_breakable_items_pool_provider.h"
#include "playtest/core/script.h"
#include "playtest/run/crystals.h"
#include "playtest/run/runs.h"
#include "playtest/sheets/panel_picture.h"

namespace brackwold {

class PotionsPanelView;

namespace {

/// A row for each kind, from whole to broken, beside the timers of a few effects. A look lasts for many hits, so that
/// the few that the hero's weapons and the dragon land while the picture waits change none.
void ShowCrystals(Harness& game) {
    constexpr int HitsPerLook = 100;
    constexpr int HitPoints = 3 * HitsPerLook;
    StartRun(game, {.Chapter = 5});
    float y = 11.5f;
    for (const BreakableItemType type : game.Resolve<IBreakableItemsPoolProvider>().AllowedBreakableItems()) {
        int hits = 0;
        for (const float x : {-8.0f, -4.8f, 3.0f, 6.0f}) {
            BreakableItemView& crystal = PlaceCrystal(game, type, {x, y}, HitPoints);
            for (int done = 0; done < hits; ++done)
                crystal.Hit();
            hits += HitsPerLook;
        }
        y -= 3.6f;
    }
    RunScript(game, "crystal Shield \n crystal GoldRush \n crystal FireBreath \n potion Defence \n wait 2.5");
}

void ShowPotionMenu(Harness& game) {
    EnterPlayground(game);
    RunScript(game, "currency PotionD 3 \n currency PotionB 120 \n tap mainPotion/potionButton \n wait 1");
}

void ShowPotionsAtWork(Harness& game) {
    EnterPlayground(game);
    RunScript(game, "spawn Goblin1 20 \n potion Rage \n wait 1 \n potion Shockwave \n wait 0.5");
}

const Registered<GallerySection> PickUps({"pick_ups", [](Gallery& gallery) {
                                              gallery.AddScreen("pick_ups/crystals", ShowCrystals);
                                              gallery.AddScreen("pick_ups/potion_menu", ShowPotionMenu);
                                              gallery.AddScreen("pick_ups/potions_at_work", ShowPotionsAtWork);
                                          }});
const Registered<PanelPicture> Potions({"potions", OpenPanel<PotionsPanelView>});

} // namespace

} // namespace brackwold
