#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/app/time/i_countdown_timer.h"

namespace brackwold {

class ICoinRushPickUpModel;
class IGameEventsModel;
class ILevelModel;
class IParticlesService;
class IPlayerHealthModel;
class PlayerCoinCounterView;
class PlayerHeroView;
struct PlayerConfig;

/// Adds up a quick series of coin pick-ups above the hero, and starts again after a pause.
class PlayerCoinCounterPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    PlayerCoinCounterView& View() const;
    void AddToCounter(std::int64_t coins);
    void EndSeries();
    void Hide();

    IDisposer& _disposer = Inject();
    PlayerHeroView& _hero = Inject();
    IGameEventsModel& _events = Inject();
    IPlayerHealthModel& _health = Inject();
    ILevelModel& _level = Inject();
    const PlayerConfig& _config = Inject();
    ICountdownTimerFactory& _timers = Inject();
    IParticlesService& _particles = Inject();
    Lazy<ICoinRushPickUpModel> _coinRush;

    ICountdownTimer& _timer = _timers.Create(TimeType::Scaled, _disposer);
    std::int64_t _counterValue = 0;
};

} // namespace brackwold
