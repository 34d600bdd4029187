/*
 * Times frames while a large crowd surrounds a hero with evolved weapons. The run enters the
 * playground, maxes out the weapons, then subscribes to the frame signal to replace fallen
 * enemies, so the load stays near the requested count. Timing starts only after a warm-up.
 */
#include "base/random/i_random.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/powerups/i_power_ups_pool.h"
#include "game/powerups/i_weapon_model.h"
#include "game/run/level/i_level_model.h"
#include "playtest/bench/benchmark.h"
#include "playtest/run/runs.h"

namespace brackwold {
namespace {

constexpr int DefaultEnemies = 250;
constexpr int EvolvedWeapons = 5;
constexpr float WarmUpSeconds = 8;
constexpr int TimedFrames = 1800;
/// Tough enough to reach the hero and crowd it.
constexpr float EnemyHealthFactor = 25;

int EvolveWeapons(IPowerUpsPool& pool) {
    int evolved = 0;
    // Weapons of another type than Normal are passed over. The count returned can be below
    // EvolvedWeapons when the pool holds fewer normal ones, so the report prints it.
    for (const auto& [id, weapon] : pool.Weapons()) {
        if (evolved < EvolvedWeapons && weapon->WeaponData().WeaponType == WeaponType::Normal) {
            weapon->MaxOut();
            pool.Weapon(weapon->WeaponData().Evolution).MaxOut();
            ++evolved;
        }
    }
    return evolved;
}

void RunHorde(CommandLine& arguments, const HarnessOptions& options) {
    const int enemyCount = arguments.TakeOption("--enemies", DefaultEnemies);
    arguments.RequireEnd();

    Harness game(options);
    EnterPlayground(game, EnemyHealthFactor);
    const int evolved = EvolveWeapons(game.Resolve<IPowerUpsPool>());
    auto& spawner = game.Resolve<IEnemySpawner>();
    const auto& level = game.Resolve<ILevelModel>();
    const auto& catalogue = game.Resolve<const EnemyCollectionConfig>();
    const EnemyDropRateSettings& drops = level.LevelWaveData().Value()->SubWaves.at(0).DropRateSettings;
    std::vector<EnemyNormalType> kinds = level.LevelConfig().AllEnemyIds();
    // Elites are taken out before any spawn, so the random pick draws from ordinary kinds only.
    std::erase_if(kinds, [&](EnemyNormalType kind) { return catalogue.Enemy(kind).IsElite; });

    const SerialDisposable refill(game.OnFrame().Subscribe([&] {
        // The shortfall is read once per frame: with 250 wanted and 243 alive, seven spawn. At or
        // above the target the loop does not run.
        for (int missing = enemyCount - spawner.EnemyCount(); missing > 0; --missing)
            spawner.SpawnEnemy(catalogue.Enemy(game.Resolve<IRandom>().Pick(kinds)), drops);
    }));
    game.Wait(WarmUpSeconds);
    ReportFrames(game, TimedFrames,
                 [&] { return fmt::format(R"("weapons": {}, "kills": {})", evolved, level.EnemiesDefeatedCount()); });
}

const Registered<Benchmark> Horde({"horde", RunHorde});

} // namespace

} // namespace brackwold
