#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/container.h"
#include "base/records/record.h"
#include "base/tasks/task.h"
#include "engine/scene/i_view_pool.h"
#include "game/enemies/enemy_effect.h"

namespace brackwold {

class IGameEventsModel;
class OnDeathEnemyEffectView;

struct OnDeathArea {
    EnemyEffect Effect{};
    TemplateRef Template;
    RECORD(OnDeathArea, Effect, Required(Template));
};

struct OnDeathEffectConfig {
    /// Seconds for which an area lies at full size.
    float OnDeathDuration = 0;
    std::vector<OnDeathArea> Areas;
    RECORD(OnDeathEffectConfig, OnDeathDuration, Areas);
};

/// Leaves fire, ice, poison or a net where an enemy with that effect is killed.
class OnDeathEnemyEffectPresenter final : public IInitializable, public TaskOwner {
public:
    void Initialize() override;

private:
    IViewPool<OnDeathEnemyEffectView>& PoolOf(const OnDeathArea& area);
    Task<> Leave(IViewPool<OnDeathEnemyEffectView>* pool, Vec2 position);

    Container& _container = Inject();
    IDisposer& _disposer = Inject();
    IGameEventsModel& _events = Inject();
    const OnDeathEffectConfig& _config = Inject();
    OrderedDictionary<EnemyEffect, IViewPool<OnDeathEnemyEffectView>*> _pools;
};

} // namespace brackwold
