#pragma once

#include "base/math/vec2.h"
#include "base/tasks/task.h"

#include <functional>

namespace brackwold {

class EnemyView;
class IEnemySpawner;
class IPlayerHero;
struct EnemyDropRateSettings;
struct EnemySettings;

// Steps that several bosses take. Each belongs to the coroutine that awaits it, and ends with that.

/// Walks at the hero. The time also runs while the boss is frozen or stunned.
Task<> FollowHero(EnemyView* boss, const IPlayerHero* hero, float seconds);

/// Completes when the boss is the only enemy on the field.
Task<> WaitUntilAlone(const IEnemySpawner& spawner);

/// Chants for the first third of the time, and spreads the summons evenly over the rest.
Task<> PaceSummons(int amount, float seconds, std::function<void()> summon);

struct Reinforcements {
    Vec2 Position;
    int Amount = 0;
    /// For all of them together.
    float Seconds = 0;
    const EnemySettings* Kind = nullptr;
    const EnemyDropRateSettings* Drops = nullptr;
};

/// Brings minions in one after the other, and completes when they and all other enemies are gone.
Task<> SpawnReinforcements(IEnemySpawner* spawner, Reinforcements minions);

} // namespace brackwold
