#pragma once

#include "base/inject/inject.h"
#include "base/inject/lifecycle.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/i_player_stats_model.h"

namespace brackwold {

class IGameEventsModel;
class ILevelReviveModel;
class IPlayerStatisticsUpdater;
class IProgressPersistence;
class ITimeProvider;
struct EnemyDropConfig;

/// A death makes the saved run unresumable, and a revive makes it resumable again.
class PlayerHealthModel final : public IPlayerHealthModel,
                                public ICheatPlayerHealthModel,
                                public IInitializable,
                                public ITickable {
public:
    PlayerHealthModel() { RestoreHealth(); }

    void Initialize() override;
    void Tick() override;

    const ReactiveProperty<float>& CurrentHealth() const override { return _currentHealth; }
    const ReactiveProperty<bool>& IsDead() const override { return _isDead; }
    const ReactiveProperty<bool>& GodModeEnabled() const override { return _godModeEnabled; }
    void SetGodModeEnabled(bool isEnabled) override { _godModeEnabled.Set(isEnabled); }
    float MaxHealth() const override { return static_cast<float>(_healthPoolStat.Value()); }
    bool IsFullHealth() const override { return std::abs(_currentHealth.Value() - MaxHealth()) < 1; }
    float DamageReduction() const override { return static_cast<float>(_damageReduction.Value()); }

    void ApplyDamage(float incomingDamage) override;
    void ApplyHeal(PlayerHealSource source, float amount, bool applyHealBonus) override;
    void ApplyHealthPotion() override;
    void Revive() override;
    void KeepRunForRevive() override;
    void KillPlayer() override;

private:
    void RestoreHealth();

    IDisposer& _disposer = Inject();
    ITimeProvider& _time = Inject();
    const EnemyDropConfig& _dropConfig = Inject();
    IProgressPersistence& _progress = Inject();
    IPlayerStatsModel& _stats = Inject();
    IGameEventsModel& _events = Inject();
    Lazy<ILevelReviveModel> _revives;
    Lazy<IPlayerStatisticsUpdater> _statistics;

    const IStatValue& _healthPoolStat = _stats.Get(StatType::CharacterHealth);
    const IStatValue& _healthRegenStat = _stats.Get(StatType::CharacterHealthRegen);
    const IStatValue& _damageReduction = _stats.Get(StatType::ReceivedDamageReduction);
    const IStatValue& _healBonusStat = _stats.Get(StatType::HealBonus);
    ReactiveProperty<float> _currentHealth;
    ReactiveProperty<bool> _isDead;
    ReactiveProperty<bool> _godModeEnabled;
    bool _diedInSavedRun = false;
};

} // namespace brackwold
