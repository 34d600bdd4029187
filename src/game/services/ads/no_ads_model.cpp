#include "game/services/ads/no_ads_model.h"

#include "base/reactive/combine.h"
#include "game/online/i_server_time_provider.h"
#include "game/persistence/flags/i_flags_persistence.h"
#include "game/services/ads/i_ad_service.h"

namespace brackwold {

NoAdsModel::NoAdsModel() {
    _noAdsActive =
        CombineLatest([](bool owned, NoAdsTrialState state) { return owned || state == NoAdsTrialState::Running; },
                      static_cast<const Observable<bool>&>(_iapPersistence.NoAdsEnabled()),
                      static_cast<const Observable<NoAdsTrialState>&>(_iapPersistence.NoAdsTrialState()))
            .ToProperty(_disposer);
}

void NoAdsModel::Initialize() {
    _ads.OnAdWatchSuccess().Subscribe([this] { _flags.IncrementAdsWatched(); }).AddTo(_disposer);

    _iapPersistence.NoAdsTrialState()
        .Subscribe([this](NoAdsTrialState state) {
            _showNoAdsTrial.SetAndForceNotify(state == NoAdsTrialState::AddedToInbox ||
                                              state == NoAdsTrialState::Running);
            if (state == NoAdsTrialState::Running)
                _timer.StartFromNow(
                    (_iapPersistence.NoAdsTrialExpiresAt() - _serverTime.LastReceivedTime().Value()).TotalSeconds());
            else
                _timer.Cancel();
        })
        .AddTo(_disposer);

    // Only a new server time ends the trial: the device's clock may be set forward.
    _serverTime.LastReceivedTime()
        .Changes()
        .DistinctUntilChanged()
        .Subscribe([this](DateTimeOffset now) {
            if (_iapPersistence.NoAdsTrialState().Value() == NoAdsTrialState::Running &&
                now >= _iapPersistence.NoAdsTrialExpiresAt())
                _iapPersistence.ClearNoAdsTrial();
        })
        .AddTo(_disposer);
}

} // namespace brackwold
