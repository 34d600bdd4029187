#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "base/records/record.h"
#include "game/app/time/i_countdown_timer.h"

namespace brackwold {

class IFloatingTextSpawner;
class IGameEventsModel;
class IPlayerHealthModel;
class IPlayerStatsModel;
class IPowerUpsPool;
class IRandom;
class IStatModifierPool;
class PlayerHeroView;
struct ShootDto;

struct OverheatEffectSettings {
    /// For each shot of the mines, where the hero has no core skill to replace it.
    float Chance = 0.1f;
    /// Seconds, before whatever lengthens a rage.
    float Duration = 5;
    RECORD(OverheatEffectSettings, Chance, Duration);
};

/// The Tinkerer's rage: any shot of the mines may overheat him for a while. Further shots do not prolong it.
class UniqueEffectOverheatPresenter final : public IInitializable {
public:
    void Initialize() override;

private:
    void OnWeaponShot(const ShootDto& shot);
    void EnableOverheat(bool isOverheated);

    IDisposer& _disposer = Inject();
    const OverheatEffectSettings& _settings = Inject();
    IStatModifierPool& _statModifierPool = Inject();
    const IPowerUpsPool& _powerUpsPool = Inject();
    const IPlayerStatsModel& _playerStatsModel = Inject();
    const IPlayerHealthModel& _playerHealthModel = Inject();
    PlayerHeroView& _playerHeroView = Inject();
    IGameEventsModel& _gameEventsModel = Inject();
    IFloatingTextSpawner& _floatingTextSpawner = Inject();
    IRandom& _random = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Scaled, _disposer);
};

} // namespace brackwold
