#include "game/run/player/player_coin_counter_presenter.h"

#include "engine/render/sprite_renderer.h"
#include "game/meta/rewards/i_particles_service.h"
#include "game/run/events/i_game_events_model.h"
#include "game/run/level/i_level_model.h"
#include "game/run/pickups/i_coin_rush_pick_up_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/run/player/player_config.h"
#include "game/run/player/player_hero_view.h"
#include "game/run/player/views/player_coin_counter_view.h"
#include "game/ui/format/number_formatter.h"

namespace brackwold {

void PlayerCoinCounterPresenter::Initialize() {
    Hide();
    _events.OnPickedUpCoinWithBonus()
        .Filter([this] { return !_level.IsBonusWave(); })
        .Subscribe([this](std::int64_t coins) { AddToCounter(coins); })
        .AddTo(_disposer);
    _timer.OnExpire().Subscribe([this] { EndSeries(); }).AddTo(_disposer);
    _health.IsDead().IfTrue().Subscribe([this] { Hide(); }).AddTo(_disposer);
}

PlayerCoinCounterView& PlayerCoinCounterPresenter::View() const {
    return _hero.CoinCounterView();
}

void PlayerCoinCounterPresenter::AddToCounter(std::int64_t coins) {
    _counterValue += coins;
    View().DoTransition(true);
    View().UpdateText(Formatter::Amount(_counterValue));
    _timer.StartFromNow(_config.CoinCounterVisibleDurationSeconds);
    if (_coinRush->ActiveFor() > 0)
        _particles
            .AnimateGenericItemGained(1, "items/coins", &View().Icon().GetNode(), RewardTargetType::PickUpCoin,
                                      ParticleAnimationCallbackType::WaitForCompleteAnimation, _disposer)
            .Forget();
}

void PlayerCoinCounterPresenter::EndSeries() {
    View().DoTransition(false);
    _counterValue = 0;
}

void PlayerCoinCounterPresenter::Hide() {
    View().Hide();
    _timer.Cancel();
    _counterValue = 0;
}

} // namespace brackwold
