/*
 * Adds a step that fills the player's collection records as if everything had been met. It walks
 * the enemy, breakable item and power-up configs and writes a record for each entry, so new
 * entries in those lists are covered without a change here.
 */
#include "game/enemies/enemy_collection_config.h"
#include "game/meta/collection/collection_enemy_item_persistence.h"
#include "game/meta/collection/i_collection_persistence.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/pickups/breakable_item_config.h"
#include "playtest/core/script.h"

namespace brackwold {
namespace {

/// Every kind and crystal has been met and its discovery paid, each kind as often as its first bounty asks, and every
/// weapon has been forged to its top. Run it on the main screen.
void FillCollection(Harness& game, CommandLine&) {
    ICollectionPersistence& records = game.Resolve<ICollectionPersistence>();
    const auto meet = [](CollectionEnemyItemPersistence& record) {
        // Kills are added one at a time up to the first bounty's target, so a target of 10 adds 10
        // to whatever was there, and a second run adds them again.
        for (int kill = record.GetBountyTargetAtLevel(0); kill > 0; --kill)
            record.IncrementCount();
        record.SetRewardCollected();
    };
    const EnemyCollectionConfig& catalogue = game.Resolve<const EnemyCollectionConfig>();
    for (const auto& [type, enemy] : catalogue.EnemiesById)
        meet(records.GetEnemy(type));
    for (const auto& [type, boss] : catalogue.BossesByType)
        meet(records.GetBoss(type));
    for (const auto& [type, item] : game.Resolve<const BreakableItemConfig>().ItemsById) {
        records.IncrementCount(type);
        records.SetCollected(type);
    }
    for (const TomeData& tome : game.Resolve<const PowerUpsConfig>().Tomes) {
        records.GetTome(tome.TomeId).Unlocked().Set(true);
        records.GetTome(tome.TomeId).CollectedReward().Set(true);
    }
    for (const WeaponData& weapon : game.Resolve<const PowerUpsConfig>().Weapons) {
        IWeaponPersistence& record = records.GetWeapon(weapon.WeaponId);
        record.Unlocked().Set(true);
        // Set rather than raised, so a repeated run still leaves 1.
        record.TimesPicked().Set(1);
        record.CollectedReward().Set(true);
        // Levels count from 1 and go on after those already chosen: with 2 of 5 done, levels 3, 4
        // and 5 get option 0, and with all 5 done the loop does nothing.
        for (int level = record.WeaponsmithLevels().Count() + 1;
             level <= static_cast<int>(weapon.WeaponsmithUpgradeLevels.size()); ++level)
            record.SetWeaponsmithOption(level, 0);
    }
}

const Registered<ScriptStep> Collection(
    {"collection-full", "", "on the main screen: meets every enemy and crystal, and forges every weapon to its top",
     FillCollection});

} // namespace
} // namespace brackwold
