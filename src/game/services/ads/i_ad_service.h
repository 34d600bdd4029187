#pragma once

#include "base/reactive/reactive_property.h"
#include "base/tasks/task.h"
#include "game/services/ads/ad_placement.h"

#include <string>

namespace brackwold {

NAMED_ENUM(AdType, RewardedAd, Interstitial);
NAMED_ENUM(AdResult, Success, Failed);
/// Loading turns into NotAvailable when no ad has come for a while.
NAMED_ENUM(VideoAdState, Available, Loading, NotAvailable, NoInternet);
/// Each stands for the VideoAdState of the same value.
NAMED_ENUM(CheatVideoAdState, Default = -1, Available, Loading, NotAvailable, NoInternet);

/// One play that succeeded. The texts are empty when the platform gave none.
struct AdWatchedEvent {
    brackwold::AdPlacement AdPlacement{};
    brackwold::AdType AdType{};
    std::string AdNetwork;
    std::string AdNetworkAdPlacement;
    std::string AdUnitId;
    double Revenue = 0;
};

/// Plays full-screen ads. The caller grants the reward on success, and skips the ad for a player without ads.
class IAdService {
public:
    virtual ~IAdService() = default;

    virtual const ReactiveProperty<VideoAdState>& RewardedAdState() const = 0;
    virtual const ReactiveProperty<bool>& IsRewardedAdAvailable() const = 0;
    virtual const ReactiveProperty<VideoAdState>& InterstitialState() const = 0;
    virtual const ReactiveProperty<bool>& IsInterstitialAvailable() const = 0;

    /// Just before the game is saved for an ad.
    virtual Observable<Unit> OnBeforeAdStarts() const = 0;
    virtual Observable<AdWatchedEvent> OnAdWatchSuccess() const = 0;

    /// Fails when there is no ad, or the player closes it early.
    virtual Task<AdResult> PlayRewardedAd(AdPlacement adPlacement) = 0;
    virtual Task<AdResult> PlayInterstitial(AdPlacement adPlacement) = 0;
};

class ICheatAdService {
public:
    virtual ~ICheatAdService() = default;

    virtual ReactiveProperty<brackwold::CheatVideoAdState>& CheatVideoAdState() = 0;
};

} // namespace brackwold
