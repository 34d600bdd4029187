/*
 * Coroutines that pace a boss's walking and summoning by time, or by the number of enemies that
 * the spawner counts. They keep no state between calls, and what they get by pointer or reference
 * must outlive the wait.
 */
#include "game/enemies/bosses/boss_steps.h"

#include "base/frame/frame_loop.h"
#include "base/tasks/waits.h"
#include "engine/physics/body.h"
#include "game/enemies/i_enemy_model.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/views/enemy_view.h"
#include "game/run/player/i_player_hero.h"

namespace brackwold {

Task<> FollowHero(EnemyView* boss, const IPlayerHero* hero, float seconds) {
    for (float left = seconds; left > 0; left -= FrameLoop::FixedDeltaTime) {
        co_await NextPhysicsStep();
        const Vec2 way = hero->Position() - boss->Rigidbody().Position();
        // The clamp keeps a step within the boss's speed, and stops him on the hero instead of
        // past him.
        boss->Move(way.ClampedTo(boss->Model().MovementSpeed() * FrameLoop::FixedDeltaTime));
    }
}

Task<> WaitUntilAlone(const IEnemySpawner& spawner) {
    return AwaitUntil([&spawner] { return spawner.EnemyCount() <= 1; });
}

Task<> PaceSummons(int amount, float seconds, std::function<void()> summon) {
    // With 9 s and 3 summons the chant takes 3 s, the summons come at 3, 5 and 7 s, and the step
    // ends at 9 s.
    const float chant = seconds / 3;
    co_await AwaitSeconds(chant);
    for (int summoned = 0; summoned < amount; ++summoned) {
        summon();
        co_await AwaitSeconds((seconds - chant) / static_cast<float>(amount));
    }
}

Task<> SpawnReinforcements(IEnemySpawner* spawner, Reinforcements minions) {
    // With no minions nothing is divided by the amount, and the step goes straight to the wait.
    for (int spawned = 0; spawned < minions.Amount; ++spawned) {
        spawner->SpawnEnemy(minions.Position, *minions.Kind, *minions.Drops);
        co_await AwaitSeconds(minions.Seconds / static_cast<float>(minions.Amount));
    }
    co_await WaitUntilAlone(*spawner);
}

} // namespace brackwold
