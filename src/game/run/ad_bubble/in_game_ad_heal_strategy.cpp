/*
 * Decides when the heal bubble is on offer and carries out its reward. Availability is driven by a
 * countdown timer and by wave starts; the timer first runs from a wave start. Taking or declining
 * the offer goes through StartTimer, which withdraws it and begins the wait again.
 */
#include "game/run/ad_bubble/in_game_ad_heal_strategy.h"

#include "base/lifetime/disposer.h"
#include "engine/particles/particle_emitter.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/i_magnet_item_effect.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_hero_view.h"

#include <algorithm>
#include <stdexcept>

namespace brackwold {

InGameAdHealStrategy::InGameAdHealStrategy() {
    const IInGameAdsConfig& config = Inject();
    const auto byType = config.InGameAdsBubbleByType();
    const InGameAdsOptionSettings* heal = byType.Find(InGameAdsBubbleType::Heal);
    // The settings are required, so a configuration without a heal bubble fails on construction
    // and not in the middle of a run.
    if (!heal)
        throw std::invalid_argument("The in-game ads have no heal bubble");
    _settings = *heal;
    _countdownTimer = &_timers.Create(TimeType::Scaled, _disposer);
}

void InGameAdHealStrategy::Initialize() {
    // In a game mode that is not listed nothing is subscribed, so neither waves nor the timer
    // bring up an offer.
    if (std::ranges::find(_settings.AvailableGameModes, _levelModel.GameMode()) == _settings.AvailableGameModes.end())
        return;
    _countdownTimer->OnExpire()
        .Subscribe([this] {
            // Once a wave has been completed, an expiring timer has no effect and only
            // OnWaveStarted can offer.
            if (!_isComplete)
                _isAvailable.Set(true);
        })
        .AddTo(_disposer);
    _gameEventsModel.OnWaveStarted().Subscribe([this] { OnWaveStarted(); }).AddTo(_disposer);
    _gameEventsModel.OnWaveComplete().Subscribe([this] { _isComplete = true; }).AddTo(_disposer);
}

// FrequencyInSeconds is both the timer's wait and the least run time: with 120, a weak hero gets
// no offer here at exactly 120 seconds, but does at 121. When a condition fails, an offer still
// open is withdrawn and the wait starts over.
void InGameAdHealStrategy::OnWaveStarted() {
    const float share = _playerHealthModel.CurrentHealth().Value() / _playerHealthModel.MaxHealth();
    if (!_playerHealthModel.IsDead().Value() && share < _settings.Param1 &&
        _levelModel.RunTime().Value() > _settings.FrequencyInSeconds)
        _isAvailable.Set(true);
    else
        StartTimer();
}

void InGameAdHealStrategy::StartTimer() {
    _countdownTimer->StartFromNow(_settings.FrequencyInSeconds);
    // Back to false, so that the next offer is a fresh change to true, which is what the bubble
    // model queues.
    _isAvailable.Set(false);
}

void InGameAdHealStrategy::Execute() {
    // Health is capped at the maximum: the hero ends at full health.
    _playerHealthModel.ApplyHeal(PlayerHealSource::HealAdBubble, _playerHealthModel.MaxHealth(), false);
    _playerHeroView.HealFx().Play();
    _magnetItemEffect.InitiateOneTimeMagnetism();
    StartTimer();
}

} // namespace brackwold
