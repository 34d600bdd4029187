#include "game/run/player/player_health_model.h"

#include "game/app/time/i_time_provider.h"
#include "game/meta/progress/i_progress_persistence.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/hud/statistics/i_player_statistics.h"
#include "game/run/level/i_level_revive_model.h"
#include "game/run/pickups/enemy_drop_config.h"

namespace brackwold {

namespace {

/// Regeneration is a share of the maximum for each of these.
constexpr float RegenPeriodSeconds = 60;
constexpr float OverkillFactor = 100;

} // namespace

void PlayerHealthModel::RestoreHealth() {
    const RunSavegame* resumed = _progress.ResumableRun();
    _currentHealth.Set((resumed ? resumed->PlayerHealth : 1) * MaxHealth());
    _isDead.Set(_currentHealth.Value() <= 0);
}

void PlayerHealthModel::Initialize() {
    // The maximum may have gained modifiers since construction.
    RestoreHealth();
    const auto followMaximum = [this](std::pair<double, double> change) {
        // A smaller pool never empties the bar, since only damage can kill.
        const float lowest = std::min(1 - _currentHealth.Value(), 0.0f);
        const float gain = static_cast<float>(change.second - change.first);
        ApplyHeal(PlayerHealSource::HealthPoolChange, std::max(gain, lowest), false);
    };
    _healthPoolStat.Current().Pairwise().Subscribe(followMaximum).AddTo(_disposer);
}

void PlayerHealthModel::Tick() {
    const float heal =
        static_cast<float>(_healthRegenStat.Value()) * MaxHealth() * _time.DeltaTime() / RegenPeriodSeconds;
    if (heal > 0 && !_isDead.Value())
        ApplyHeal(PlayerHealSource::Regen, heal, false);
}

void PlayerHealthModel::ApplyDamage(float incomingDamage) {
    if (_godModeEnabled.Value() || _isDead.Value())
        return;
    const float taken = DamageReduction() * incomingDamage;
    _currentHealth.Set(std::max(0.0f, _currentHealth.Value() - taken));
    _statistics->ReportDamage(taken);
    if (_currentHealth.Value() > 0)
        return;

    _isDead.Set(true);
    _diedInSavedRun = _progress.RunInProgress();
    if (_diedInSavedRun)
        _progress.ClearRun();
}

void PlayerHealthModel::ApplyHeal(PlayerHealSource source, float amount, bool applyHealBonus) {
    if (applyHealBonus)
        amount *= 1 + static_cast<float>(_healBonusStat.Value());
    _currentHealth.Set(std::min(_currentHealth.Value() + amount, MaxHealth()));
    _events.OnPlayerHealed().OnNext({source, amount});
}

void PlayerHealthModel::ApplyHealthPotion() {
    ApplyHeal(PlayerHealSource::HealthPotion, MaxHealth() * _dropConfig.HealthPotionRestorePercentageAmount, true);
}

void PlayerHealthModel::Revive() {
    ApplyHeal(PlayerHealSource::Revive, MaxHealth(), false);
    _isDead.Set(false);
    _revives->IncreaseReviveCount();

    if (!std::exchange(_diedInSavedRun, false))
        return;
    RunSavegame run = *_progress.RunSavegame();
    run.RevivedCount = _revives->RevivedCount();
    run.FreeRevivesUsed = _revives->FreeRevivesUsed();
    _progress.PersistRun(std::move(run));
}

void PlayerHealthModel::KeepRunForRevive() {
    if (!_diedInSavedRun)
        return;
    // Counted as the revive will count itself.
    RunSavegame run = *_progress.RunSavegame();
    run.RevivedCount = _revives->RevivedCount() + 1;
    run.FreeRevivesUsed = _revives->FreeRevivesUsed() + (_revives->FreeRevivesRemaining() > 0 ? 1 : 0);
    _progress.PersistRun(std::move(run));
}

void PlayerHealthModel::KillPlayer() {
    ApplyDamage(OverkillFactor * MaxHealth());
}

} // namespace brackwold
