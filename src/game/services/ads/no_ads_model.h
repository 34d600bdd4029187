#pragma once

#include "base/inject/inject.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/services/ads/i_no_ads_model.h"

namespace brackwold {

class IAdService;
class IFlagsPersistence;
class IServerTimeProvider;

/// Ads are off while the player owns the no-ads purchase or a trial day runs. The trial is decided by server time
/// alone. It is offered through the inbox, so until there is one no savegame is offered it. Counts each ad watched.
class NoAdsModel final : public INoAdsModel, public IInitializable {
public:
    NoAdsModel();

    void Initialize() override;

    const ReactiveProperty<bool>& NoAdsActive() const override { return _noAdsActive; }
    const ReactiveProperty<bool>& NoAdsIapEnabled() const override { return _iapPersistence.NoAdsEnabled(); }
    const ReactiveProperty<bool>& ShowNoAdsTrial() const override { return _showNoAdsTrial; }
    const ReactiveProperty<NoAdsTrialState>& TrialState() const override { return _iapPersistence.NoAdsTrialState(); }
    const ReactiveProperty<double>& NoAdsTrialSecondsLeft() const override { return _timer.SecondsLeft(); }

private:
    IIapPersistence& _iapPersistence = Inject();
    IFlagsPersistence& _flags = Inject();
    IDisposer& _disposer = Inject();
    IAdService& _ads = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ICountdownTimerFactory& _timers = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);
    ReactiveProperty<bool> _showNoAdsTrial;
    ReactiveProperty<bool> _noAdsActive;
};

} // namespace brackwold
