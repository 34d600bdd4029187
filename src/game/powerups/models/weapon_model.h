#pragma once

#include "base/inject/inject.h"
#include "game/app/stats/stat_change_report.h"
#include "game/powerups/i_weapon_model.h"
#include "game/powerups/models/power_up_model.h"
#include "game/powerups/models/weapon_status_effect.h"

#include <list>

namespace brackwold {

class ICollectionPersistence;
class IGameEventsModel;
class ILevelModel;
class ILogger;
class IPlayerStatsModel;
class IRandom;
class IShotAimStrategy;

/// Turns a weapon's tuning, its level and the run's modifiers into shots. With its log switched on, it reports each
/// batch of changes to its stats while it is picked.
class WeaponModel final : public PowerUpModel<IWeaponModel> {
public:
    WeaponModel(const brackwold::WeaponData& data, int level, IShotAimStrategy& aim);

    void Upgrade() override;
    void Disable() override;
    bool IsUnlocked() const override;
    std::string GetLocalizedDescription() const override;

    const brackwold::WeaponData& WeaponData() const override { return _data; }
    Observable<ShootDto> OnShoot() const override { return _onShoot; }
    const OrderedDictionary<StatType, const IStatValue*>& Stats() const override { return _stats; }
    const ReactiveProperty<bool>& IsEvolved() const override { return _isEvolved; }
    void UpdateCooldown(float deltaTime) override;
    void StartCooldown() override;
    void Evolve() override;
    ShootDto CreateShotDto() override;
    void Shoot() override;

    /// Counts this run in the weapon's collection record, unless the run is only for practice.
    void CountPick();

private:
    void CreateStats();
    void AddStat(StatType type, std::unique_ptr<IStat> stat);
    void CreateStatusEffects();
    void RefireOnStatChanges();
    bool CanFire() const { return IsActive() && (_data.ContinueOnEvolve || !_isEvolved.Value()); }
    bool IsPhysical() const { return _data.DamageType == WeaponDamageType::Physical; }
    float ValueOrZero(StatType type) const;
    bool GetShouldDoubleProjectileAmount();

    IDisposer& _disposer = Inject();
    IStatModifierPool& _modifiers = Inject();
    IPlayerStatsModel& _playerStats = Inject();
    ILevelModel& _levelModel = Inject();
    IGameEventsModel& _events = Inject();
    ICollectionPersistence& _collection = Inject();
    IRandom& _random = Inject();
    ILogger& _logger = Inject();
    const brackwold::WeaponData& _data;
    IShotAimStrategy& _aim;

    std::vector<std::unique_ptr<IStat>> _ownedStats;
    OrderedDictionary<StatType, const IStatValue*> _stats;
    std::list<WeaponStatusEffect> _statusEffects;
    ReactiveProperty<bool> _isEvolved;
    Subject<ShootDto> _onShoot;
    bool _cooldownInProgress = true;
    /// Seconds, and below 0 by what the last frame ran past the end, which the next cooldown loses.
    double _remainingCooldownTime = 0;
    StatChangeReport _report{_logger, fmt::format("{} Stats Changed", _data.WeaponId), 1, _disposer,
                             [this] { return IsActive(); }};
};

} // namespace brackwold
