/*
 * Declares the player's central model, which joins input, health and stats for its users. State
 * follows the touch input through the subscription made in Initialize, while Movement is worked
 * out afresh on each call.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/player/i_player_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

class IEnemySpawner;
class ILevelModel;
class IPlayerDirectionModel;
class IPowerUpsPool;
class ITimeProvider;
class ITouchControlProvider;

class PlayerModel final : public IPlayerModel, public IInitializable, public ITickable {
public:
    void Initialize() override;
    void Tick() override;

    Vec2 Movement() const override;
    const ReactiveProperty<PlayerState>& State() const override { return _state; }
    IPlayerHealthModel& Health() const override { return _health; }
    IPlayerStatsModel& Stats() const override { return _stats; }
    bool IsAutoControlled() const override { return _isAutoControlled; }
    void SetAutoControlled(bool isAutoControlled) override { _isAutoControlled = isAutoControlled; }

private:
    bool MayShoot() const;

    IDisposer& _disposer = Inject();
    ITimeProvider& _time = Inject();
    ITouchControlProvider& _control = Inject();
    IPlayerDirectionModel& _direction = Inject();
    IPlayerHealthModel& _health = Inject();
    IPlayerStatsModel& _stats = Inject();
    ILevelModel& _level = Inject();
    // Both lazy members are first needed in Tick, so they aren't resolved while this model is
    // being built.
    Lazy<IPowerUpsPool> _powerUps;
    Lazy<IEnemySpawner> _enemies;

    const IStatValue& _speedStat = _stats.Get(StatType::CharacterMovementSpeed);
    ReactiveProperty<PlayerState> _state{PlayerState::Idle};
    // Only stored here; PlayerPresenter reads it and then leaves the hero's facing angle alone.
    bool _isAutoControlled = false;
};

} // namespace brackwold
