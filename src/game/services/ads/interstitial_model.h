#pragma once

#include "base/inject/inject.h"
#include "base/tasks/task_owner.h"
#include "base/time/date_time_offset.h"
#include "game/services/ads/i_interstitial_model.h"
#include "game/services/ads/interstitial_savegame.h"

namespace brackwold {

class IAdService;
class IAnalyticsPersistence;
class INoAdsModel;
class ITimeProvider;

class InterstitialPersistence final : public IInterstitialPersistence {
public:
    int LastSessionNumber() const override { return _savegame.LastSessionNumber; }
    void SetLastSessionNumber(int value) override { _savegame.LastSessionNumber = value; }
    int SessionLevelStartCount() const override { return _savegame.SessionLevelStartCount; }
    void SetSessionLevelStartCount(int value) override { _savegame.SessionLevelStartCount = value; }
    void ResetInterstitials() override { _savegame.SessionLevelStartCount = 0; }

private:
    InterstitialSavegame& _savegame = Inject();
};

/// Counts level starts per analytics session, starting over with each new session, and plays an interstitial on every
/// n-th start but the first, unless ads are off, none is loaded or the last one ended too recently. The time of the
/// last one is not saved, so a new savegame scope starts without that restriction.
class InterstitialModel final : public IInterstitialModel, public IInitializable, public TaskOwner {
public:
    void Initialize() override;
    Task<> TryPlayLevelStartInterstitial() override;

private:
    bool IsDue() const;

    IInterstitialPersistence& _persistence = Inject();
    const INoAdsModel& _noAds = Inject();
    IAnalyticsPersistence& _analytics = Inject();
    IAdService& _ads = Inject();
    const AdvertisementConfig& _config = Inject();
    const ITimeProvider& _time = Inject();
    IDisposer& _disposer = Inject();
    DateTimeOffset _lastTimePlayed = DateTimeOffset::MinValue();
};

} // namespace brackwold
