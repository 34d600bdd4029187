/*
 * Registers two script steps that start the effect of a crystal or a potion by kind, and puts real
 * crystals into the level for tests. The steps call the game's handlers directly, so nothing has
 * to be broken or picked up first. PlaceCrystal instead spawns a view from the game's pool.
 */
#include "playtest/run/crystals.h"

#include "base/records/serialization.h"
#include "game/meta/chapters/backgrounds/i_level_background_presenter.h"
#include "game/meta/chapters/backgrounds/level_background_views.h"
#include "game/run/pickups/breakable_item_view.h"
#include "game/run/pickups/i_breakable_item_handler.h"
#include "game/run/pickups/i_breakable_items_pool_provider.h"
#include "game/run/pickups/potions/i_potions_handler.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/core/script.h"

namespace brackwold {

namespace {

void ActivateCrystal(Harness& game, CommandLine& words) {
    game.Resolve<ICheatBreakableItemHandler>().ActivateBreakable(FromText<BreakableItemType>(words.Take("KIND")));
}

void DrinkPotion(Harness& game, CommandLine& words) {
    game.Resolve<IPotionsHandler>().UsePotion(FromText<PotionType>(words.Take("KIND")));
}

const Registered<ScriptStep> CrystalStep({"crystal", "KIND", "starts the effect of a crystal", ActivateCrystal});
const Registered<ScriptStep> PotionStep({"potion", "KIND", "starts the effect of a potion, for free", DrinkPotion});

} // namespace

BreakableItemView& PlaceCrystal(Harness& game, BreakableItemType type, Vec2 offsetFromHero, int hitPoints) {
    // The crystal is attached to the first background slice, so at least one must exist: front()
    // on an empty list is undefined.
    LevelBackgroundSliceView& slice = *game.Resolve<ILevelBackgroundPresenter>().BackgroundSlices().front();
    BreakableItemView& crystal = game.Resolve<IBreakableItemsPoolProvider>().Spawn(type, slice, slice.GetNode());
    crystal.SetPosition(game.Resolve<PlayerHeroView>().Position() + offsetFromHero);
    crystal.Setup(hitPoints);
    return crystal;
}

} // namespace brackwold
