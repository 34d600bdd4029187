#pragma once

#include "base/inject/inject.h"
#include "game/enemies/enemy_boss_type.h"
#include "game/run/game_mode.h"

#include <functional>
#include <vector>

namespace brackwold {

class EnemyView;
class IEnemyModel;
class SingleRoomBackgroundView;

/// A boss that is placed in its room, and whose model is not set up yet.
struct EnemyBossSpawn {
    EnemyBossType Type;
    int Level;
    IEnemyModel& Model;
    EnemyView& View;
    SingleRoomBackgroundView& Room;
};

/// Says how to bring one type of boss to life; see `BindBossFamily`.
struct EnemyBossFamily {
    using Maker = std::function<void(const EnemyBossSpawn&)>;

    EnemyBossFamily(EnemyBossType type, bool isForBossEvent, Maker create)
        : Type(type), IsForBossEvent(isForBossEvent), Create(std::move(create)) {}

    EnemyBossType Type;
    /// The boss event has variants of its own.
    bool IsForBossEvent;
    Maker Create;
};

/// Hands a boss to its family.
class EnemyBossPresenterFactory {
public:
    /// Throws for a boss that has no family in that mode.
    void CreateBoss(const EnemyBossSpawn& boss, GameMode gameMode) const;

private:
    std::vector<EnemyBossFamily*> _families = InjectAll();
};

} // namespace brackwold
