/*
 * Declares a video ad unit and its two kinds, which differ only in the AdType they pass up. That
 * type picks the unit id, filters the platform's shared event stream and decides what Hidden means
 * for a pending play. Others watch _isReady, while _showing holds the outcome that a play still
 * owes, from PlayAd to the callback that settles it.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/services/ads/i_ad_platform.h"

#include <optional>

namespace brackwold {

class AdMediationService;
class IDispatcher;
class ILogger;
class INetworkConnectionProvider;
struct AdMediationConfig;
struct AdUnitId;

struct AdOutcome {
    // Failed by default, so an untouched AdOutcome can stand for a play that never began.
    AdResult Result = AdResult::Failed;
    AdInfo Info;
};

/// Each paid impression of one unit. Inject them all.
class IAdRevenueReporter {
public:
    virtual ~IAdRevenueReporter() = default;

    virtual Observable<AdInfo> OnAdRevenuePaid() const = 0;
};

/// Keeps one full-screen ad loaded, and turns the platform's callbacks into one outcome for each showing.
class MediationVideoUnit : public IAdRevenueReporter, public IInitializable, public TaskOwner {
public:
    void Initialize() override;

    AdType Type() const { return _type; }
    // Does not wait for an ad to load: without a ready one, or during another showing, the task
    // comes back complete and Failed.
    Task<AdOutcome> PlayAd(AdPlacement adPlacement);
    const ReactiveProperty<bool>& AdAvailable() const { return _isReady; }
    Observable<Unit> AdOpened() const { return On(AdCallback::Displayed).AsUnit(); }
    Observable<Unit> AdClosed() const { return On(AdCallback::Hidden).AsUnit(); }
    Observable<AdInfo> OnAdRevenuePaid() const override { return On(AdCallback::RevenuePaid); }

protected:
    explicit MediationVideoUnit(AdType type) : _type(type) {}

private:
    const AdUnitId& UnitId() const;
    Observable<AdPlatformEvent> Events() const;
    Observable<AdInfo> On(AdCallback callback) const;
    Task<> LoadAd(int afterSeconds = 0);
    void OnCallback(const AdPlatformEvent& event);
    void Complete(AdResult result, const AdInfo& info);

    IDisposer& _disposer = Inject();
    const AdMediationConfig& _config = Inject();
    AdMediationService& _mediation = Inject();
    IAdPlatform& _platform = Inject();
    INetworkConnectionProvider& _connection = Inject();
    IDispatcher& _dispatcher = Inject();
    ILogger& _logger = Inject();
    AdType _type;
    // Taken from the platform's IsReady when a load completes or the game returns from a pause,
    // and cleared as a showing starts.
    ReactiveProperty<bool> _isReady;
    bool _isWaitingToLoad = false;
    // Failed loads in a row since the last success.
    int _retryAttempt = 0;
    std::optional<TaskCompletionSource<AdOutcome>> _showing;
};

/// Succeeds when the reward is earned.
class MediationRewardedVideo final : public MediationVideoUnit {
public:
    MediationRewardedVideo() : MediationVideoUnit(AdType::RewardedAd) {}
};

/// Succeeds when it closes, however early.
class MediationInterstitial final : public MediationVideoUnit {
public:
    MediationInterstitial() : MediationVideoUnit(AdType::Interstitial) {}
};

} // namespace brackwold
