#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/run/ad_bubble/i_in_game_ad_strategy.h"

namespace brackwold {

class IDisposer;
class IGameEventsModel;
class ILevelModel;
class IMagnetItemEffect;
class IPlayerHealthModel;
class PlayerHeroView;

/// Until the first wave of the run is won, a heal is offered each time the waiting time has passed; from then on only a
/// wave start does, for a player below the configured share of health once the run has lasted that long.
class InGameAdHealStrategy final : public IInGameAdStrategy, public IInitializable {
public:
    InGameAdHealStrategy();
    void Initialize() override;

    void Execute() override;
    void Dismiss() override { StartTimer(); }
    const ReactiveProperty<bool>& IsAvailable() const override { return _isAvailable; }
    const InGameAdsOptionSettings& Settings() const override { return _settings; }

private:
    void OnWaveStarted();
    void StartTimer();

    PlayerHeroView& _playerHeroView = Inject();
    IPlayerHealthModel& _playerHealthModel = Inject();
    IGameEventsModel& _gameEventsModel = Inject();
    const ILevelModel& _levelModel = Inject();
    IMagnetItemEffect& _magnetItemEffect = Inject();
    IDisposer& _disposer = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer* _countdownTimer = nullptr;
    InGameAdsOptionSettings _settings;
    ReactiveProperty<bool> _isAvailable{false};
    bool _isComplete = false;
};

} // namespace brackwold
