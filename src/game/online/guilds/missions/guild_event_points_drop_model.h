#pragma once

#include "base/inject/container.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/i_enemy_drop_item_spawner.h"

namespace brackwold {

/// In a guild mission run every enemy that dies drops guild points where it fell; other runs drop none.
class GuildEventPointsDropModel final : public IInitializable {
public:
    void Initialize() override {
        if (_level.GameMode() != GameMode::GuildMission)
            return;
        _events.OnEnemyDied()
            .Subscribe([this](const EnemyDiedEvent& death) {
                _drops.SpawnPickUp(EnemyDropItemType::GuildEventPoints, death.Position);
            })
            .AddTo(_disposer);
    }

private:
    const ILevelModel& _level = Inject();
    IGameEventsModel& _events = Inject();
    IEnemyDropItemSpawner& _drops = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
