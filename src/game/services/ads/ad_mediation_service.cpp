/*
 * Starts the ad platform for the current user and raises IsInitialized after that wait; an empty
 * key leaves it unset.
 */
#include "game/services/ads/ad_mediation_service.h"

#include "game/services/ads/ad_mediation_config.h"
#include "game/services/ads/i_ad_platform.h"

namespace brackwold {

Task<> AdMediationService::Start() {
    if (_config.SdkKey.empty())
        co_return;
    co_await _platform.Start(_config.SdkKey, _preferences.UserId());
    _isInitialized.Set(true);
}

} // namespace brackwold
