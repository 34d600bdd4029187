/*
 * Connects the bubble model to the bubble on the HUD. An offer from the model starts a countdown
 * in the view, a tap leads to the ad, and a finished slide-out is reported back as a dismissal.
 * _transientDisposer holds the token of the current movement, and clearing it stops that movement
 * before the next begins.
 */
#include "game/run/ad_bubble/in_game_ads_bubble_presenter.h"

#include "game/run/ad_bubble/in_game_ad_bubble_view.h"
#include "game/run/hud/gameplay_hud_view.h"
#include "game/run/pickups/level_up/i_power_up_selection_model.h"
#include "game/run/player/i_player_health_model.h"
#include "game/services/ads/i_no_ads_model.h"

namespace brackwold {

void InGameAdsBubblePresenter::Initialize() {
    _view.GetNode().SetParent(&_hud.OverlayHost());
    _noAdsModel.NoAdsActive().Subscribe([this](bool noAds) { _view.SetNoAdsEnabled(noAds); }).AddTo(_disposer);
    _gameAdBubbleModel.DisplayAdBubble()
        .Subscribe([this](const InGameAdsOptionSettings& settings) { Show(settings).Forget(); })
        .AddTo(_disposer);
    _view.Button().OnButtonClicked().Subscribe([this] { OnTap(); }).AddTo(_disposer);
    // Covers both ways out: the countdown's own slide and the one after a tap.
    _view.OnClosed().Subscribe([this] { _gameAdBubbleModel.Dismiss(); }).AddTo(_disposer);
}

Task<> InGameAdsBubblePresenter::Show(InGameAdsOptionSettings settings) {
    // A bubble still on screen stops where it is.
    _transientDisposer.Clear();
    // With automatic selection on, the reward is given at once, with neither bubble nor ad.
    if (_powerUpSelectionModel.EnableAutoSelect()) {
        _gameAdBubbleModel.GiveReward();
        co_return;
    }
    co_await _view.CountDown(settings.CountDownDuration, settings.Description(), settings.Icon,
                             _transientDisposer.Token());
}

void InGameAdsBubblePresenter::OnTap() {
    // A dead hero's tap is ignored and the countdown runs on.
    if (_playerHealthModel.IsDead().Value())
        return;
    // Ends the countdown first, so that it cannot move the bubble against the slide-out below,
    // which takes a new token.
    _transientDisposer.Clear();
    _gameAdBubbleModel.PlayAd();
    _view.SlideOut(_transientDisposer.Token()).Forget();
}

} // namespace brackwold
