#pragma once

#include "base/math/vec2.h"
#include "engine/scene/template_ref.h"
#include "game/enemies/presenters/enemy_presenter_base.h"

namespace brackwold {

class Container;
class IEnemySpawner;
struct EnemyDropRateSettings;
struct EnemyStatsData;

/// A piece of a boss that is about to come to life. Its tuning is kept by reference.
struct BouncingEnemy {
    const TemplateRef& Template;
    const EnemyStatsData& Stats;
    const EnemyDropRateSettings* Drops = nullptr;
    bool IsElite = false;
    Vec2 Position;
    Vec2 Direction;
    /// Seconds before it sets off.
    float StartDelay = 0;
    Color BloodColor;
};

/// An enemy of its own that slides in a straight line, and bounces off the walls until it is killed: a dragon's
/// fireball, or part of a slime. It owns its view, so it may outlive the boss that it came from.
class BouncingEnemyPresenter : public EnemyPresenterBase {
public:
    BouncingEnemyPresenter(IEnemyModel& model, const BouncingEnemy& piece);

protected:
    void OnDeath() override;

    Container& _container = Inject();
    IEnemySpawner& _spawner = Inject();

private:
    void OnPhysicsStep(float seconds) final;

    Vec2 _movementDirection;
    float _delayLeft;
};

} // namespace brackwold
