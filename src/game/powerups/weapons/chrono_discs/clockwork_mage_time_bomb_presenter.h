#pragma once

#include "base/inject/container.h"
#include "engine/scene/i_view_pool.h"

namespace brackwold {

class EnemyDeathExplosionView;
class IAudioService;
class IGameEventsModel;

/// Turns each clockwork bomb that goes off on an enemy into a blast that hurts its neighbours.
class ClockworkMageTimeBombPresenter final : public IInitializable {
public:
    ClockworkMageTimeBombPresenter();

    void Initialize() override;

private:
    IGameEventsModel& _gameEventsModel = Inject();
    IAudioService& _audioService = Inject();
    IDisposer& _disposer = Inject();
    IViewPool<EnemyDeathExplosionView>& _explosions;
};

} // namespace brackwold
