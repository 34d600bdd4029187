#pragma once

#include "game/services/ads/i_ad_service.h"

#include <string>

namespace brackwold {

/// What the platform says of one ad.
struct AdInfo {
    std::string NetworkName;
    std::string AdUnitIdentifier;
    std::string NetworkPlacement;
    std::string Placement;
    std::string AdFormat;
    double Revenue = 0;
};

enum class AdCallback { Loaded, LoadFailed, Displayed, DisplayFailed, RewardReceived, RevenuePaid, Hidden };

struct AdPlatformEvent {
    AdType Type{};
    AdCallback Callback{};
    AdInfo Info;
    /// For the two failures.
    std::string Error;
};

/// Whatever serves the ads on this device. It calls back on the main thread, and reports a reward before the ad hides.
class IAdPlatform {
public:
    virtual ~IAdPlatform() = default;

    virtual Task<> Start(std::string sdkKey, std::string userId) = 0;
    virtual void Load(AdType type, const std::string& unitId) = 0;
    virtual bool IsReady(AdType type) const = 0;
    virtual void Show(AdType type, const std::string& placement) = 0;
    virtual Observable<AdPlatformEvent> OnEvent() const = 0;
};

} // namespace brackwold
