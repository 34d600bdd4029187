/*
 * Keeps a companion's hit points at or below a maximum that can change while it lives.
 * Regeneration and shifts of the maximum both pass through ApplyHeal, which leaves a dead
 * companion alone, while damage writes the health directly and decides death. Setup has to run
 * before either the tick or the stat's changes have an effect.
 */
#include "game/run/player/companions/companion_health_model.h"

#include "base/frame/frame_loop.h"
#include "game/run/level/i_level_model.h"
#include "game/run/player/companions/i_companion_model.h"
#include "game/run/player/i_player_health_model.h"

namespace brackwold {

namespace {

constexpr float SecondsPerMinute = 60;
/// What a fall of the maximum leaves at least, as only a hit may kill.
constexpr float LeastHealth = 1;

} // namespace

CompanionHealthModel::CompanionHealthModel(const IStatProvider& statProvider, IDisposer& disposer)
    : _disposer(disposer),
      _healthPoolStat(*statProvider.Stats().GetValue(StatType::CharacterHealth)),
      _healthRegenStat(*statProvider.Stats().GetValue(StatType::CharacterHealthRegen)) {}

void CompanionHealthModel::Setup() {
    _healthPoolStat.Current().Changes().Subscribe([this] { OnHealthPoolChanged(); }).AddTo(_disposer);
    _tickables.Add(*this).AddTo(_disposer);
}

float CompanionHealthModel::MaxHealth() const {
    return static_cast<float>(_healthPoolStat.Value());
}

// Health moves by as much as the maximum did. From 100 to 60, a health of 80 becomes 40, but a
// health of 30 stops at 1, as max(-40, 1 - 30) is -29.
void CompanionHealthModel::OnHealthPoolChanged() {
    const float change = MaxHealth() - std::exchange(_lastMaxHealth, MaxHealth());
    ApplyHeal(std::max(change, LeastHealth - _currentHealth.Value()));
}

void CompanionHealthModel::Tick() {
    const float perMinute = static_cast<float>(_healthRegenStat.Value()) * MaxHealth();
    if (perMinute > 0)
        ApplyHeal(perMinute * FrameLoop::Current().DeltaTime() / SecondsPerMinute);
}

void CompanionHealthModel::ApplyHeal(float healAmount) {
    if (!_isDead.Value())
        _currentHealth.Set(std::min(_currentHealth.Value() + healAmount, MaxHealth()));
}

void CompanionHealthModel::ApplyDamage(float incomingDamage) {
    if (_isDead.Value() || !_levelModel.WaveInProgress())
        return;
    // DamageReduction is the share that gets through: at 0.75 a hit of 20 costs 15.
    _currentHealth.Set(std::max(_currentHealth.Value() - _playerHealthModel.DamageReduction() * incomingDamage, 0.0f));
    _isDead.Set(_currentHealth.Value() <= 0);
}

void CompanionHealthModel::Reset() {
    // Set directly, since ApplyHeal would ignore a companion that is still dead.
    _currentHealth.Set(MaxHealth());
    _isDead.Set(false);
}

} // namespace brackwold
