/*
 * Declares the presenter that keeps the hero's view in step with its models. Initialize makes the
 * subscriptions and records the starting position, so it must run before FixedTick. From then on
 * events drive the display and the fixed tick drives the movement.
 */
#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/math/vec2.h"
#include "base/tasks/task.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

class IAudioService;
class IGameEventsModel;
class IGameOverPanelTriggerModel;
class IHeroModel;
class ILevelModel;
class IPickUpItemHandler;
class IPlayerDirectionModel;
class IPlayerHealthModel;
class IPlayerModel;
class IPlayerShieldModel;
class IPlayerStatisticsUpdater;
class IStatModifierPool;
class ITimeProvider;
class IVibrationService;
class PlayerHeroView;
struct EffectsConfig;
struct PlayerConfig;

/// Moves the hero, shows its health and shield, and sees it through a death.
class PlayerPresenter final : public IInitializable, public IFixedTickable, public TaskOwner {
public:
    void Initialize() override;
    void FixedTick() override;

private:
    void ShowSurroundings();
    void FollowMovement();
    void FollowHealth();
    void FollowShield();
    void FollowRun();
    void CelebrateLevelUp();
    // Started when the health model reports a death; outside a coin rush it waits before it
    // triggers the game over.
    Task<> Die();

    // Needed after construction too, to instantiate the slow aura on the hero.
    Container& _scope = Inject();
    IDisposer& _disposer = Inject();
    PlayerHeroView& _view = Inject();
    IPlayerModel& _model = Inject();
    IPlayerHealthModel& _health = Inject();
    IPlayerDirectionModel& _direction = Inject();
    IPlayerShieldModel& _shield = Inject();
    IPlayerStatsModel& _stats = Inject();
    IHeroModel& _hero = Inject();
    const PlayerConfig& _config = Inject();
    const EffectsConfig& _effects = Inject();
    IStatModifierPool& _modifiers = Inject();
    ILevelModel& _level = Inject();
    IGameEventsModel& _events = Inject();
    IPickUpItemHandler& _pickUps = Inject();
    IPlayerStatisticsUpdater& _statistics = Inject();
    IGameOverPanelTriggerModel& _gameOver = Inject();
    IAudioService& _audio = Inject();
    IVibrationService& _vibration = Inject();
    ITimeProvider& _time = Inject();

    // Must stay below _stats, which its initialiser reads.
    const IStatValue& _slowImmunityStat = _stats.Get(StatType::SlowImmunity);
    // Where the body was at the last fixed tick, for the distance reported to the statistics.
    Vec2 _previousPosition;
};

} // namespace brackwold
