#pragma once

#include "base/inject/inject.h"
#include "engine/scene/i_view_pool.h"
#include "game/modes/boss_event/run/boss_event_death_explosion_view.h"

namespace brackwold {

class IBossEventGameplayModel;
class IEnemySpawner;
class IGameEventsModel;
class ILevelBackgroundProvider;
class ILevelStateModel;
struct HeroFactionConfig;

/// Dresses the room in the banners of the event's faction, and ends a fight on the field: when the time is up, the
/// boss bursts where it stands, a frame before the enemies go.
class BossEventGameplayPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    IEnemySpawner& _enemies = Inject();
    ILevelStateModel& _levelState = Inject();
    IBossEventGameplayModel& _gameplay = Inject();
    IViewPool<BossEventDeathExplosionView>& _explosions = Inject();
    const HeroFactionConfig& _factions = Inject();
    ILevelBackgroundProvider& _background = Inject();
    IGameEventsModel& _events = Inject();
    IDisposer& _disposer = Inject();
};

} // namespace brackwold
