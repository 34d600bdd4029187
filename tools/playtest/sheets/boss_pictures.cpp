/*
 * Adds one fight picture for each boss type in the enemy catalogue. Each enters the boss room,
 * keeps the hero healed, stages the boss and waits for a time picked by type, 5.6 seconds for the
 * Kraken, counted from the staging.
 */
#include "engine/assets/config.h"
#include "game/enemies/enemy_collection_config.h"
#include "playtest/core/gallery.h"
#include "playtest/run/boss_fights.h"

namespace brackwold {

namespace {

/// A moment at which the boss's first attack is in full swing.
float SecondsToAttack(EnemyBossType type) {
    switch (type) {
    case EnemyBossType::Kraken: return 5.6f;
    case EnemyBossType::FrostWorm: return 3.4f;
    case EnemyBossType::EarthWorm: return 3.8f;
    case EnemyBossType::KingOfTheApes: return 6.6f;
    case EnemyBossType::Dragon: return 3.6f;
    case EnemyBossType::ThunderDragon: return 7.2f;
    case EnemyBossType::FireLord: return 5.4f;
    case EnemyBossType::DeathKnight: return 3.5f;
    case EnemyBossType::Samurai: return 4.2f;
    case EnemyBossType::PlagueDoctor: return 9.1f;
    // A boss that joins the catalogue without a case here still gets its picture, after 4.5
    // seconds, whether or not its attack shows by then.
    default: return 4.5f;
    }
}

void AddBosses(Gallery& gallery) {
    for (const EnemyBossType type :
         LoadConfig<EnemyCollectionConfig>(gallery.Content(), "enemies/catalogue").BossesByType.Keys()) {
        gallery.AddScreen(fmt::format("bosses/{}", type), [type](Harness& game) {
            EnterBossRoom(game);
            const SerialDisposable healing(KeepHeroAlive(game));
            StageBoss(game, type);
            game.Wait(SecondsToAttack(type));
        });
    }
}

const Registered<GallerySection> Bosses({"bosses", AddBosses});

} // namespace

} // namespace brackwold
