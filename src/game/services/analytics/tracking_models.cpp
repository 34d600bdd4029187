/*
 * Subscribes to finished transactions and watched ads and passes them on to the analytics service
 * until the disposer ends the subscriptions. Both ad models listen to the same signal; they differ
 * in whether the wave goes along.
 */
#include "game/services/analytics/tracking_models.h"

#include "game/economy/i_transaction_processor.h"
#include "game/run/level/i_level_model.h"
#include "game/services/ads/i_ad_service.h"
#include "game/services/analytics/i_analytics_service.h"

namespace brackwold {

void TransactionTrackingModel::Initialize() {
    _transactions.OnTransactionCompleted()
        .Subscribe([this](const TransactionData& transaction) {
            // A transaction without a store product passes at the first test, so IsRestored is
            // read only when there is a product.
            if (!transaction.IapProduct || !transaction.IapProduct->IsRestored)
                _analytics.TrackTransaction(transaction);
        })
        .AddTo(_disposer);
}

void GameplayAdsTrackingModel::Initialize() {
    _ads.OnAdWatchSuccess()
        .Subscribe([this](const AdWatchedEvent& ad) {
            WaveReport wave;
            wave.GameMode = _level.GameMode();
            wave.ChapterNumber = _level.CurrentChapter();
            // The index counts from 0. In a run of 10 waves, index 9 becomes wave 10, which equals
            // WaveCount and marks the last wave.
            wave.WaveNumber = _level.CurrentWaveIndex().Value() + 1;
            wave.WaveType = _level.WaveType();
            wave.IsLastWave = _level.WaveCount() == wave.WaveNumber;
            _analytics.TrackAdWatched(ad, wave);
        })
        .AddTo(_disposer);
}

void MainScreenAdsTrackingModel::Initialize() {
    _ads.OnAdWatchSuccess()
        .Subscribe([this](const AdWatchedEvent& ad) { _analytics.TrackAdWatched(ad); })
        .AddTo(_disposer);
}

} // namespace brackwold
