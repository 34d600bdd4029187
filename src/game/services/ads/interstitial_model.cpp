/*
 * Counts level starts within an analytics session and turns some of them into interstitials, after
 * a chain of checks that each end the attempt quietly.
 */
#include "game/services/ads/interstitial_model.h"

#include "game/app/time/i_time_provider.h"
#include "game/services/ads/i_ad_service.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/services/analytics/i_analytics_persistence.h"

namespace brackwold {

void InterstitialModel::Initialize() {
    _analytics.SessionNumber()
        .Subscribe([this](int session) {
            if (session == _persistence.LastSessionNumber())
                return;
            _persistence.SetLastSessionNumber(session);
            _persistence.ResetInterstitials();
        })
        .AddTo(_disposer);
}

Task<> InterstitialModel::TryPlayLevelStartInterstitial() {
    // Counted before the checks, so a start with ads off still moves the count. A due start that
    // is turned down is not made up for; the next chance is the next multiple.
    _persistence.SetSessionLevelStartCount(_persistence.SessionLevelStartCount() + 1);
    if (_noAds.NoAdsActive().Value() || !_ads.IsInterstitialAvailable().Value())
        co_return;
    if ((_time.UtcNow() - _lastTimePlayed).TotalSeconds() < _config.InterstitialsTimeIntervalInSeconds)
        co_return;
    if (!IsDue())
        co_return;
    if (co_await _ads.PlayInterstitial(AdPlacement::LevelStartInterstitial) == AdResult::Success)
        _lastTimePlayed = _time.UtcNow();
}

bool InterstitialModel::IsDue() const {
    const int count = _persistence.SessionLevelStartCount();
    const int interval = _config.InterstitialsShowInterval;
    // With an interval of 3, starts 3, 6 and 9 are due; with 1, every start from the second on.
    // The first test also prevents a division by zero.
    return interval > 0 && count >= 2 && count % interval == 0;
}

} // namespace brackwold
