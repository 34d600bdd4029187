#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/hud/hud_wave_banner_view.h"
#include "game/run/pickups/enemy_drop_config.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"
#include "playtest/core/gallery.h"
#include "playtest/core/registry.h"
#include "playtest/run/runs.h"

namespace brackwold {

namespace {

/// Every kind of drop in a row below the hero, a chest out of sight, and both banners.
void ShowDropsAndBanners(Harness& game) {
    StartRun(game);
    IEnemyDropItemSpawner& spawner = game.Resolve<IEnemyDropItemSpawner>();
    Vec2 position{-8, -5};
    for (const EnemyDropItemType type : game.Resolve<EnemyDropConfig>().ItemsById.Keys()) {
        spawner.SpawnPickUp(type, position);
        position.X += 2.3f;
    }
    spawner.SpawnPickUp(EnemyDropItemType::Chest, {30, 2});

    GameplayHudView& hud = game.Resolve<GameplayHudView>();
    hud.WaveBanner().Show("Finish them!").Forget();
    hud.BlinkingWaveBanner().Show("Here they all come!").Forget();
    game.Wait(0.6f);
}

const Registered<GallerySection> Hud({"hud", [](Gallery& gallery) {
                                          gallery.AddScreen("hud/drops_and_banners", ShowDropsAndBanners);
                                          gallery.AddScript("hud/boss", "run --wave 9 \n wait 3");
                                          // The coin-rush bar and the quest tracker above the coins it brought in.
                                          gallery.AddScript("hud/coin_rush_end",
                                                            "run --chapter 449 --hard --wave 10 \n "
                                                            "strength 100000 \n autoplay 1200 \n wait 0.3");
                                      }});

} // namespace

} // namespace brackwold
