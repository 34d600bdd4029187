#pragma once

#include "base/inject/inject.h"
#include "base/lifetime/disposer.h"
#include "game/app/time/i_countdown_timer.h"
#include "game/services/ads/i_no_ads_model.h"

namespace brackwold {

class IAdService;
class IFlagsPersistence;
class ILocalInboxPersistence;
class ItemCatalog;
class IServerTimeProvider;
class ITimeProvider;
struct SavegameMetadata;

/// Ads are off while the player owns the no-ads purchase or a trial day runs. The trial is offered once, through a
/// message in the local inbox, when the server time first reaches a week after the savegame was made; it runs for a
/// day from the claim. Its decisions follow server time alone, which the device's clock cannot bring forward. Counts
/// each ad watched.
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
    /// A week after the savegame was made: the first server time from then on offers the trial.
    DateTimeOffset NoAdsTrialDayStart() const;
    void ArmTrialTrigger();
    void AddTrialToInbox();

    IIapPersistence& _iapPersistence = Inject();
    IFlagsPersistence& _flags = Inject();
    IDisposer& _disposer = Inject();
    IAdService& _ads = Inject();
    IServerTimeProvider& _serverTime = Inject();
    ICountdownTimerFactory& _timers = Inject();
    const SavegameMetadata& _metadata = Inject();
    ILocalInboxPersistence& _inbox = Inject();
    const ItemCatalog& _items = Inject();
    const ITimeProvider& _time = Inject();
    ICountdownTimer& _timer = _timers.Create(TimeType::Real, _disposer);
    /// Holds the trigger's watch, which ends for good once the trial day has come.
    TransientDisposer _trigger{_disposer};
    ReactiveProperty<bool> _showNoAdsTrial;
    ReactiveProperty<bool> _noAdsActive;
};

} // namespace brackwold
