/*
 * Decides where a shot goes, with one strategy object per weapon, chosen by CreateAimStrategy from
 * the weapon's tuning. The weapon model calls the strategy last, because it reads the shot's speed
 * and projectile amount. Strategies write to different fields: an angle with a velocity, a list of
 * vectors, or a list of enemies. The list of vectors holds velocities, positions or unit
 * directions depending on the strategy, so whoever consumes the shot must know the weapon's aim.
 */
#include "game/powerups/models/shot_aim_strategy.h"

#include "base/frame/frame_loop.h"
#include "base/inject/container.h"
#include "base/random/i_random.h"
#include "game/enemies/i_enemy_spawner.h"
#include "game/enemies/i_enemy_target_provider.h"
#include "game/enemies/views/enemy_view.h"
#include "game/powerups/power_ups_config.h"
#include "game/run/player/i_player_direction_model.h"

#include <algorithm>
#include <cstddef>

namespace brackwold {
namespace {

// Leaves the shot as the weapon built it.
class StaticAimTargetStrategy final : public IShotAimStrategy {
public:
    void ApplyAimStrategy(ShootDto&) override {}
};

class DirectionalShotTargetStrategy final : public IShotAimStrategy {
public:
    void ApplyAimStrategy(ShootDto& shot) override {
        shot.ProjectileAngle = _direction->MovementAngleDirection().Value();
        // Up is turned by the movement angle and scaled, so an angle of 0 at speed 5 gives a
        // velocity of 5 straight up. The speed must already be in the shot.
        shot.ProjectileMovement = Vec2::Up().Rotated(static_cast<float>(shot.ProjectileAngle)) * shot.Speed;
    }

private:
    Lazy<IPlayerDirectionModel> _direction;
};

/// Velocities in a narrow cone that points anywhere.
class RandomDirectionShotStrategyTarget final : public IShotAimStrategy {
public:
    void ApplyAimStrategy(ShootDto& shot) override {
        constexpr int RandomAngleRange = 15;
        // Drawn once per shot, so that all its projectiles share one cone. With a middle of 90
        // degrees each velocity points somewhere from 75 to 105.
        const float middle = _random.Angle();
        std::vector<Vec2> velocities(shot.ProjectileAmount);
        for (Vec2& velocity : velocities) {
            const auto offset = static_cast<float>(_random.Next(-RandomAngleRange, RandomAngleRange));
            velocity = Vec2::FromAngle(middle + offset) * shot.Speed;
        }
        shot.ProjectileTargetsDirection = std::move(velocities);
    }

private:
    IRandom& _random = Inject();
};

/// The positions of random enemies.
class RandomEnemyShotStrategyTarget final : public IShotAimStrategy {
public:
    void ApplyAimStrategy(ShootDto& shot) override {
        // Sized before the call, since the vector is all that tells the provider how many
        // positions are wanted.
        std::vector<Vec2> positions(shot.ProjectileAmount);
        _targets->GetRandomEnemyPositions(positions);
        shot.ProjectileTargetsDirection = std::move(positions);
    }

private:
    Lazy<IEnemyTargetProvider> _targets;
};

/// Unit directions that start upwards and turn clockwise with time: a fan, or an even ring.
class CircularShotStrategyTarget final : public IShotAimStrategy, public ITickable {
public:
    enum class Shape { Fan, Ring };

    // Ticks from construction on, so the angle keeps turning between shots and while the weapon is
    // unpicked. The registration ends with the disposer.
    explicit CircularShotStrategyTarget(Shape shape) : _shape(shape) { _tickables.Add(*this).AddTo(_disposer); }

    void Tick() override {
        _currentAngle += _config.AngularSpeedCircularShotStrategyTarget * FrameLoop::Current().DeltaTime();
    }

    void ApplyAimStrategy(ShootDto& shot) override {
        // A ring divides the full circle: 4 projectiles stand 90 degrees apart, and at a current
        // angle of 30 they are turned by -30, -120, -210 and -300. The lower bound of 1 prevents a
        // division by zero. A fan has a fixed step, so it widens with the amount.
        const float step = _shape == Shape::Fan ? _config.AngularIncrementCircularShotStrategyTarget
                                                : 360.0f / static_cast<float>(std::max(shot.ProjectileAmount, 1));
        std::vector<Vec2> directions;
        // A negative amount would turn into a huge unsigned size, hence the bound; the loop then
        // adds nothing.
        directions.reserve(static_cast<std::size_t>(std::max(shot.ProjectileAmount, 0)));
        for (int index = 0; index < shot.ProjectileAmount; ++index)
            directions.push_back(Vec2::Up().Rotated(-_currentAngle - step * static_cast<float>(index)));
        shot.ProjectileTargetsDirection = std::move(directions);
    }

private:
    IDisposer& _disposer = Inject();
    Tickables& _tickables = Inject();
    const PowerUpsConfig& _config = Inject();
    Shape _shape;
    float _currentAngle = 0;
};

/// A list of enemies, in one of several orders.
class EnemyTargetStrategy final : public IShotAimStrategy {
public:
    enum class Choice { ClosestToPlayer, AllByDistance, BiggestHp, ClosestToFirstEnemy };

    explicit EnemyTargetStrategy(Choice choice) : _choice(choice) {}

    void ApplyAimStrategy(ShootDto& shot) override {
        const EnemyViews& found = Find(shot.ProjectileAmount);
        // The shot gets its own list, because the next shot clears and refills the one that Find
        // works with.
        shot.EnemyTargets = std::vector<Handle<EnemyView>>(found.begin(), found.end());
    }

private:
    // Reuses one list for all shots. The result may refer to that list, so it must be consumed
    // before the next call.
    const EnemyViews& Find(int amount) {
        constexpr int Everybody = -1;
        _found.clear();
        // The request is capped by the number of enemies: 5 projectiles against 3 enemies ask for
        // 3. The other orders pass the amount on as it is.
        if (_choice == Choice::BiggestHp)
            return _targets->GetHighestHpEnemiesViews(_found, std::min(amount, _spawner->EnemyCount()));
        if (_choice == Choice::ClosestToFirstEnemy)
            return _targets->GetClosestEnemiesToFirstEnemyPositions(_found, amount);
        // Both remaining choices share this order and differ only in the limit, where -1 stands
        // for no limit.
        return _targets->GetEnemiesOrderedBySqrMagnitudeFromPlayer(_found, _choice == Choice::AllByDistance ? Everybody
                                                                                                            : amount);
    }

    Lazy<IEnemyTargetProvider> _targets;
    Lazy<IEnemySpawner> _spawner;
    Choice _choice;
    EnemyViews _found;
};

} // namespace

IShotAimStrategy& CreateAimStrategy(Container& container, ShotAim aim) {
    using Choice = EnemyTargetStrategy::Choice;
    using Shape = CircularShotStrategyTarget::Shape;

    switch (aim) {
    // Leaves the switch for the fallback below, which also catches a value that matches no case.
    case ShotAim::Static: break;
    case ShotAim::Facing: return container.Create<DirectionalShotTargetStrategy>();
    case ShotAim::RandomCone: return container.Create<RandomDirectionShotStrategyTarget>();
    case ShotAim::RandomEnemies: return container.Create<RandomEnemyShotStrategyTarget>();
    case ShotAim::Ring: return container.Create<CircularShotStrategyTarget>(Shape::Ring);
    case ShotAim::Fan: return container.Create<CircularShotStrategyTarget>(Shape::Fan);
    case ShotAim::ClosestToHero: return container.Create<EnemyTargetStrategy>(Choice::ClosestToPlayer);
    case ShotAim::BiggestHp: return container.Create<EnemyTargetStrategy>(Choice::BiggestHp);
    case ShotAim::ClosestToFirstEnemy: return container.Create<EnemyTargetStrategy>(Choice::ClosestToFirstEnemy);
    case ShotAim::AllByDistance: return container.Create<EnemyTargetStrategy>(Choice::AllByDistance);
    }
    return container.Create<StaticAimTargetStrategy>();
}

} // namespace brackwold
