/*
 * Adds up the hits on the boss as the score of a run, breaks the chain of health bars with the
 * same hits, and works out the enemies' factors for the bar in play. Initialize subscribes to the
 * run's events; a broken bar raises the index, and the subscriber to that index sets up the next
 * bar through StartBar. The two models need each other, the bar index one way and the
 * required-damage factor the other, and each reaches the other through a Lazy.
 */
#include "game/modes/boss_event/run/boss_event_damage_tracking_model.h"

#include "game/modes/boss_event/i_boss_event_config.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/level/i_level_state_model.h"

namespace brackwold {

void BossEventDamageTrackingModel::Initialize() {
    if (_level.GameMode() != GameMode::BossEvent)
        return;
    _events.OnEnemyDamaged()
        .Subscribe([this](const EnemyDamagedEvent& event) {
            if (event.Enemy.IsBoss())
                OnBossDamaged(event.Damage);
        })
        .AddTo(_disposer);
    // On the last wave's end, which comes just before the run's: whoever hears that the run completed, to record or
    // show its score, finds the bonus in it, whatever the order in which they were made.
    _events.OnWaveComplete()
        .Filter([](const WaveCompleteEvent& wave) { return wave.IsLastWave; })
        .Subscribe([this] {
            // EndFight fast-forwards the survival clock before it completes the run, and this test
            // relies on that order. Only the score grows: with a coefficient of 0.2, 5000 becomes
            // 6000, while the bars stay as they are.
            if (_level.HasReachedTheEndOfWave() && _config.IsSurviveTillEndBonusActive()) {
                const double score = _damageDealt.Value();
                _damageDealt.Set(score + score * _config.SurviveTillEndBonusScoreCoefficient());
            }
        })
        .AddTo(_disposer);
    _currentHealthBarIndex.Subscribe([this](int index) { StartBar(index); }).AddTo(_disposer);
}

void BossEventDamageTrackingModel::StartBar(int index) {
    // The scaling follows the bar index itself, so it is right for this bar before the bar starts.
    const float required = static_cast<float>(_config.Config().GetHealthBarSettings(index).RequiredDamage) *
                           _scaling->RequiredDamageFactor();
    // The total stays as the divisor for the progress, while the rest goes down with the hits.
    _totalHealthInCurrentHealthBar = required;
    _remainingHealthInCurrentHealthBar = required;
}

void BossEventDamageTrackingModel::OnBossDamaged(float damage) {
    _damageDealt.Set(_damageDealt.Value() + static_cast<double>(damage));
    // The score takes the hit with its fraction, the bar only its whole part: 12.7 adds 12.7 above
    // and takes 12 off here.
    _remainingHealthInCurrentHealthBar -= static_cast<double>(static_cast<int>(damage));
    _currentHealthBarProgress = 1.0F - static_cast<float>(_remainingHealthInCurrentHealthBar) /
                                           static_cast<float>(_totalHealthInCurrentHealthBar);
    // One hit breaks one bar at most. With 30 left, a hit of 45 leaves -15, which StartBar then
    // overwrites with the next bar's full amount.
    if (_remainingHealthInCurrentHealthBar <= 0) {
        _currentHealthBarIndex.Set(_currentHealthBarIndex.Value() + 1);
        // The progress worked out above was the broken bar's.
        _currentHealthBarProgress = 0;
    }
}

namespace {

// Holds references, so it is made for one calculation and not kept.
struct Factors {
    const BossEventSettings& Event;
    const LeagueScalingSettings& League;
    const HealthBarSettings& Bar;
};

Factors FactorsOf(const IBossEventConfig& config, const ILevelStateModel& state, int bar) {
    const BossEventLevel& level = state.BossEvent();
    return {level.Settings, config.Config().GetLeagueScalingSettings(level.League),
            config.Config().GetHealthBarSettings(bar)};
}

} // namespace

// Looked up again on each call, so the answer follows the bar index. A base of 2, a league factor
// of 1.5 and a bar factor of 1.2 give 3.6.
float BossEventScalingModel::EnemyHealthFactor() const {
    const Factors f = FactorsOf(_config, _levelState, _damage->CurrentHealthBarIndex().Value());
    return f.Event.BaseHealthFactor * f.League.HealthFactor * f.Bar.HealthFactor;
}

float BossEventScalingModel::EnemyDamageFactor() const {
    const Factors f = FactorsOf(_config, _levelState, _damage->CurrentHealthBarIndex().Value());
    return f.Event.BaseDamageFactor * f.League.DamageFactor * f.Bar.DamageFactor;
}

float BossEventScalingModel::EnemyMovementSpeedFactor() const {
    const Factors f = FactorsOf(_config, _levelState, _damage->CurrentHealthBarIndex().Value());
    return f.Event.BaseMovementSpeedFactor * f.League.MovementSpeedFactor * f.Bar.MovementFactor;
}

// The bar alone decides this factor; the event's base and the league do not enter into it.
float BossEventScalingModel::EnemyBossPercentageAttackFactor() const {
    return _config.Config().GetHealthBarSettings(_damage->CurrentHealthBarIndex().Value()).PercentageDamageFactor;
}

// Does not depend on the bar: what differs from bar to bar is RequiredDamage, which StartBar
// multiplies by this.
float BossEventScalingModel::RequiredDamageFactor() const {
    return _config.Config().GetLeagueScalingSettings(_levelState.BossEvent().League).RequiredDamageFactor;
}

} // namespace brackwold
