/*
 * Adds steps that spawn enemies round the hero, start hazards and hit every spawned enemy. They
 * read their kinds and numbers from the script's words and act through the game's own spawners and
 * enemy models, which they resolve from the harness.
 */
#include "base/random/i_random.h"
#include "game/enemies/enemy_collection_config.h"
#include "game/enemies/enemy_hit_dto.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/run/hazards/hazard_spawner.h"
#include "game/run/level/enemy_drop_rate_settings.h"
#include "game/run/player/player_hero_view.h"
#include "playtest/core/enum_words.h"
#include "playtest/core/script.h"
#include "playtest/run/hazards.h"

namespace brackwold {

namespace {

void Spawn(Harness& game, CommandLine& words) {
    constexpr float Nearest = 5;
    constexpr float Farthest = 14;
    const EnemySettings& kind = game.Resolve<EnemyCollectionConfig>().Enemy(TakeName<EnemyNormalType>(words, "KIND"));
    auto& random = game.Resolve<IRandom>();
    // A count of zero or less spawns nothing.
    for (int left = words.TakeNumber<int>("COUNT"); left > 0; --left) {
        // The hero's position is read anew for each enemy, and the offset is a random direction
        // times a distance between 5 and 14.
        const Vec2 position =
            game.Resolve<PlayerHeroView>().Position() + random.Direction() * random.Range(Nearest, Farthest);
        game.Resolve<IEnemySpawner>().SpawnEnemy(position, kind, EnemyDropRateSettings::Empty());
    }
}

void Strike(Harness& game, CommandLine& words) {
    EnemyHitDto hit{.Damage = words.TakeNumber<float>("DAMAGE")};
    const auto type = TakeName<StatusEffectType>(words, "EFFECT");
    // With None the list of effects stays empty and the hit carries just its damage.
    if (type != StatusEffectType::None)
        hit.StatusEffectDtos.Add(
            {.Type = type, .Damage = 1, .Duration = 5, .Cooldown = 1, .Multiplier = 0.5f, .EffectChance = 1});
    // The loop runs over a copy, since a hit can kill an enemy and so change the spawner's list
    // while it is being walked.
    for (const SpawnedEnemy& enemy : std::vector(game.Resolve<IEnemySpawner>().SpawnedEnemies()))
        enemy.Model->Hit(hit);
}

void Hazard(Harness& game, CommandLine& words) {
    const auto type = TakeName<LevelDynamicHazardType>(words, "KIND");
    // Each SpawnOne is started and not waited for, so the script does not pause between hazards.
    for (int left = words.TakeNumber<int>("COUNT"); left > 0; --left)
        FindHazardSpawner(game, type).SpawnOne().Forget();
}

using Step = Registered<ScriptStep>;
const Step Steps[] = {
    Step({"spawn", "KIND COUNT", "puts enemies round the hero", Spawn}),
    Step({"hazard", "KIND COUNT", "starts meteors, snowballs and the like", Hazard}),
    Step({"strike", "DAMAGE EFFECT", "hits every enemy, with a status effect or with none", Strike}),
};

} // namespace

} // namespace brackwold
