/*
 * Decides whether the day's next free reward can be claimed, and pays it out. The stored count of
 * claims drives everything: it is the index of the next reward in the payout list, and a change to
 * it recomputes whether another claim is open. Times from the server start a new day by setting
 * the count back to 0. UpdatePayload must have filled the list before a claim, which Initialize
 * sees to.
 */
#include "game/shop/daily_rewards/ad_free_daily_rewards_model.h"

#include "base/reactive/combine.h"
#include "base/time/i_clock.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/igp_catalogue.h"
#include "game/economy/item_catalog.h"
#include "game/meta/equipment/i_equipment_model.h"
#include "game/online/i_server_time_provider.h"
#include "game/online/remote_config/i_remote_config_service.h"
#include "game/run/events/i_game_events_model.h"
#include "game/services/ads/i_ad_service.h"
#include "game/services/ads/i_no_ads_model.h"
#include "game/services/analytics/i_analytics_service.h"
#include "game/shop/iap/i_iap_persistence.h"

namespace brackwold {

// The payout's initialiser uses _calculator, _config and _disposer. Members are initialised in the
// order of their declaration, so these three must stay above _reactivePayout in the class.
ADFreeDailyRewardsModel::ADFreeDailyRewardsModel()
    : _reactivePayout(
          _calculator.CreateReactivePayout(_config.FreeRewardsPayout, ScalableMethod::Monetization, _disposer, true)) {
    CombineLatestNonAlloc(DailyRewardsCollected(), _equipment.IsUnlocked(), _serverTime.LastReceivedTime())
        .Subscribe([this] {
            _canCollect.Set(CanCollectReward(DailyRewardsCollected().Value(), _equipment.IsUnlocked().Value(),
                                             _serverTime.LastReceivedTime().Value()));
        })
        .AddTo(_disposer);
    // Narrower than _canCollect: it also needs a rewarded ad at hand and a player who still sees
    // ads. GiveFreeReward tests _canCollect alone, so a player without ads can still claim.
    _shouldShow
        .Follow(CombineLatest([](bool canCollect, bool noAds, bool adReady) { return canCollect && !noAds && adReady; },
                              _canCollect, _noAds.NoAdsActive(), _ads.IsRewardedAdAvailable()))
        .AddTo(_disposer);
}

void ADFreeDailyRewardsModel::Initialize() {
    UpdatePayload();
    _serverTime.LastReceivedTime()
        .Subscribe([this](DateTimeOffset now) {
            // Calendar days count, not 24 hours: after a claim at 23:50 local time, a server time
            // of 00:10 resets the count. On the same day, or an earlier one, the count stays.
            if (LocalDay(now) > LocalDay(_persistence.LastDailyRewardCollectedUtc()))
                _persistence.DailyRewardsCollected().Set(0);
        })
        .AddTo(_disposer);
}

const ReactiveProperty<double>& ADFreeDailyRewardsModel::SecondsToReset() const {
    return _serverTime.SecondsToLocalMidnight();
}

const ReactiveProperty<int>& ADFreeDailyRewardsModel::DailyRewardsCollected() const {
    return _persistence.DailyRewardsCollected();
}

const ReactiveProperty<bool>& ADFreeDailyRewardsModel::NoAdsEnabled() const {
    return _noAds.NoAdsActive();
}

int ADFreeDailyRewardsModel::LocalDay(DateTimeOffset instant) const {
    return _clock.ToLocal(instant).DayNumber();
}

bool ADFreeDailyRewardsModel::CanCollectReward(int collected, bool equipmentUnlocked, DateTimeOffset serverTime) const {
    const int today = LocalDay(serverTime);
    const int last = LocalDay(_persistence.LastDailyRewardCollectedUtc());
    // A clock that went back blocks the claims until the day of the last one has passed.
    if (today < last || (today == last && collected >= RewardsPerDay))
        return false;
    // With equipment locked, counts 0 and 1 pass and 2 fails. With it unlocked, 2 passes as well
    // and 3 fails.
    return collected < 2 || (collected < RewardsPerDay && equipmentUnlocked);
}

bool ADFreeDailyRewardsModel::CoinsFirst() const {
    return _remoteConfig.DailyFreeAdRewardsCoinsFirst();
}

// Takes the first item of each currency from the scaled payout. Nothing here listens to
// _reactivePayout or to the order setting, so a change to either reaches the list only at the next
// call.
void ADFreeDailyRewardsModel::UpdatePayload() {
    const auto first = [this](CurrencyType currency) {
        const int id = _catalog.GetCurrencyId(currency);
        for (const ItemDto& item : _reactivePayout.Value())
            if (item.Id == id)
                return item;
        throw std::logic_error(fmt::format("The daily free rewards hold no {}", currency));
    };
    const ItemDto coins = first(CurrencyType::Coins);
    const ItemDto gems = first(CurrencyType::Gems);
    const ItemDto key = first(CurrencyType::ChestKeySilver);
    const bool coinsFirst = CoinsFirst();
    // The lookups above come first because they can throw: a missing currency then leaves the old
    // list whole. The key must stay third, since only the third claim waits for equipment.
    _freeRewardsPayout.Clear();
    _freeRewardsPayout.Add({coinsFirst ? coins : gems});
    _freeRewardsPayout.Add({coinsFirst ? gems : coins});
    _freeRewardsPayout.Add({key});
}

void ADFreeDailyRewardsModel::GiveFreeReward() {
    if (!_canCollect.Value()) {
        _logger.Error("Tried to grant AD Free Daily Reward while was not allowed.");
        return;
    }
    ReactiveProperty<int>& collected = _persistence.DailyRewardsCollected();
    // The count goes up before the payout is picked, hence the - 1 below: the day's first claim
    // moves it from 0 to 1 and pays entry 0.
    collected.Set(collected.Value() + 1);
    _persistence.SetLastDailyRewardCollectedUtc(_serverTime.LastReceivedTime().Value());
    const ItemList payout = _freeRewardsPayout[collected.Value() - 1];
    if (_noAds.NoAdsActive().Value()) {
        _transactions.Process(TransactionData::NoAds(payout, Placement()));
    } else {
        _transactions.Process(TransactionData::RewardedAd(payout, Placement()));
        _analytics.TrackAdDailyRewardWatched();
    }
    // Sent after each claim, not only after the day's last one.
    _events.ClaimAllDailyRewardsAds().OnNext();
}

} // namespace brackwold
