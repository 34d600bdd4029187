/*
 * Queues the offers of the ad strategies and publishes them one at a time. Initialize connects the
 * strategies to the queue, Tick takes the next offer when none is showing and an ad can be played,
 * and PlayAd, GiveReward or Dismiss then act on the offer held in _current. GiveReward and Dismiss
 * clear _isDisplaying, which lets the next Tick go on.
 */
#include "game/run/ad_bubble/in_game_ad_bubble_model.h"

#include "base/lifetime/disposer.h"
#include "game/app/logging/i_logger.h"
#include "game/services/ads/i_ad_service.h"
#include "game/services/ads/i_no_ads_model.h"

namespace brackwold {

void InGameAdBubbleModel::Initialize() {
    _logger.SetTag("InGameAdBubbleModel");
    // SwitchMap drops the earlier source whenever the no-ads state changes, so ad availability has
    // no say while no-ads is active.
    _noAdsModel.NoAdsActive()
        .SwitchMap([this](bool noAds) -> Observable<bool> {
            return noAds ? Observable<bool>::Return(true) : Observable<bool>(_adService.IsRewardedAdAvailable());
        })
        .Subscribe([this](bool canBeShown) { _canBeShown.Set(canBeShown); })
        .AddTo(_disposer);
    for (const auto& [type, strategy] : _inGameAdsStrategyPool.InGameAdStrategies())
        strategy->IsAvailable()
            .Skip(1)
            .Filter([](bool available) { return available; })
            .Subscribe([this, strategy] { _optionSettingsQueue.push_back(strategy->Settings()); })
            .AddTo(_disposer);
}

void InGameAdBubbleModel::Tick() {
    if (_isDisplaying || !_canBeShown.Value() || _optionSettingsQueue.empty())
        return;
    _current = _optionSettingsQueue.front();
    _optionSettingsQueue.pop_front();
    // Set before publishing, because a subscriber may give the reward at once, which clears the
    // flag. Set afterwards, it would stay on and hold back the queue.
    _isDisplaying = true;
    _displayAdBubbleTrigger.OnNext(*_current);
}

void InGameAdBubbleModel::PlayAd() {
    if (!_isDisplaying)
        return;
    if (_noAdsModel.NoAdsActive().Value())
        GiveReward();
    else
        PlayRewardedAd(*_current).Forget();
}

// The settings are a copy, so the coroutine does not depend on _current during the ad. Without
// success the flag stays set until Dismiss is called.
Task<> InGameAdBubbleModel::PlayRewardedAd(InGameAdsOptionSettings settings) {
    // No reward also when the player closed the card early, which is no fault; an ad that could not be shown has
    // been logged as an error where it failed.
    if (co_await _adService.PlayRewardedAd(settings.ADPlacement) == AdResult::Success)
        GiveReward();
    else
        _logger.Warning("Fail to play rewarded ad");
}

void InGameAdBubbleModel::GiveReward() {
    // True only before the first offer, as _current keeps its last value after a reward or a
    // dismissal.
    if (!_current) {
        _logger.Error("GiveReward called but _current is null");
        return;
    }
    _inGameAdsStrategyPool.InGameAdStrategies().GetValue(_current->Type)->Execute();
    _isDisplaying = false;
}

void InGameAdBubbleModel::Dismiss() {
    if (!_current) {
        _logger.Error("Dismissed called but _current is null");
        return;
    }
    _inGameAdsStrategyPool.InGameAdStrategies().GetValue(_current->Type)->Dismiss();
    _isDisplaying = false;
}

} // namespace brackwold
