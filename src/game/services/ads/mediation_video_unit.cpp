/*
 * Runs the cycle of one full-screen ad: load, show, report the outcome, load again. Initialize
 * starts the first load once mediation is ready, and from then on OnCallback drives the cycle from
 * the platform's events. PlayAd opens a showing in _showing and Complete ends it, so at most one
 * outcome is pending at a time.
 */
#include "game/services/ads/mediation_video_unit.h"

#include "base/tasks/waits.h"
#include "base/text/strings.h"
#include "game/app/logging/i_logger.h"
#include "game/app/platform/i_network_connection_provider.h"
#include "game/app/time/i_dispatcher.h"
#include "game/services/ads/ad_mediation_config.h"
#include "game/services/ads/ad_mediation_service.h"

namespace brackwold {

void MediationVideoUnit::Initialize() {
    // A unit that is switched off or has a blank id subscribes to nothing and loads nothing, so
    // AdAvailable keeps its initial value.
    if (!UnitId().Enabled || IsNullOrWhitespace(UnitId().Id))
        return;
    Events().Subscribe([this](const AdPlatformEvent& event) { OnCallback(event); }).AddTo(_disposer);
    // A loaded ad can expire while the game is in the background.
    _dispatcher.OnApplicationPauseExit().Subscribe([this] { _isReady.Set(_platform.IsReady(_type)); }).AddTo(_disposer);
    _mediation.IsInitialized().IfTrue().First().Subscribe([this] { LoadAd().Forget(); }).AddTo(_disposer);
}

Task<AdOutcome> MediationVideoUnit::PlayAd(AdPlacement adPlacement) {
    if (_showing || !_platform.IsReady(_type)) {
        _logger.Error("Trying to show Ad when it's not ready!");
        return CompletedTask(AdOutcome());
    }
    // The task is taken before Show, because the platform may raise events inside that call and
    // Complete empties _showing.
    const Task<AdOutcome> outcome = _showing.emplace().GetTask();
    _isReady.Set(false);
    _platform.Show(_type, std::string(EnumName(adPlacement)));
    return outcome;
}

const AdUnitId& MediationVideoUnit::UnitId() const {
    return _type == AdType::RewardedAd ? _config.RewardedAdUnit : _config.InterstitialAdUnit;
}

Observable<AdPlatformEvent> MediationVideoUnit::Events() const {
    return _platform.OnEvent().Filter([type = _type](const AdPlatformEvent& event) { return event.Type == type; });
}

Observable<AdInfo> MediationVideoUnit::On(AdCallback callback) const {
    return Events()
        .Filter([callback](const AdPlatformEvent& event) { return event.Callback == callback; })
        .Map([](const AdPlatformEvent& event) { return event.Info; });
}

Task<> MediationVideoUnit::LoadAd(int afterSeconds) {
    // One waiting load is enough: a call made meanwhile is dropped together with its delay.
    if (std::exchange(_isWaitingToLoad, true))
        co_return;
    co_await AwaitSeconds(static_cast<float>(afterSeconds), {}, TimeType::Real);
    co_await FirstValue(_connection.IsConnected().IfTrue());
    // Cleared before Load, which may raise LoadFailed at once; with the flag still set, the retry
    // would be dropped.
    _isWaitingToLoad = false;
    _platform.Load(_type, UnitId().Id);
}

void MediationVideoUnit::OnCallback(const AdPlatformEvent& event) {
    switch (event.Callback) {
    case AdCallback::Loaded:
        _retryAttempt = 0;
        _isReady.Set(_platform.IsReady(_type));
        break;
    case AdCallback::LoadFailed:
        _logger.Error("Ad failed to load. ErrorInfo: {}", event.Error);
        // The first failure asks for the interval of attempt 0, the next for that of 1, and Loaded
        // starts over at 0.
        LoadAd(_config.GetRetryInterval(_retryAttempt++)).Forget();
        break;
    case AdCallback::DisplayFailed:
        _logger.Error("Ad failed to display. ErrorInfo: {}", event.Error);
        Complete(AdResult::Failed, event.Info);
        LoadAd().Forget();
        break;
    // The caller has its result here, while the reload waits for Hidden. The Complete made then
    // finds _showing empty and changes nothing.
    case AdCallback::RewardReceived: Complete(AdResult::Success, event.Info); break;
    case AdCallback::Hidden:
        // A rewarded ad that is still waiting for its outcome was closed early.
        Complete(_type == AdType::Interstitial ? AdResult::Success : AdResult::Failed, event.Info);
        LoadAd().Forget();
        break;
    case AdCallback::Displayed:
    case AdCallback::RevenuePaid: break;
    }
}

void MediationVideoUnit::Complete(AdResult result, const AdInfo& info) {
    // Emptied before the result is set, so code that resumes on it already finds no showing.
    if (const auto showing = std::exchange(_showing, std::nullopt))
        showing->TrySetResult(AdOutcome{result, info});
}

} // namespace brackwold
