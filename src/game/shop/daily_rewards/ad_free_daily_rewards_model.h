#pragma once

#include "base/inject/inject.h"
#include "base/time/date_time_offset.h"
#include "game/app/logging/i_logger.h"
#include "game/shop/i_ad_free_daily_rewards_model.h"

namespace brackwold {

class IAdService;
class IAnalyticsService;
class IClock;
class IEquipmentModel;
class IGameEventsModel;
class IIapPersistence;
class INoAdsModel;
class IRemoteConfigService;
class IScalableRewardsCalculator;
class IServerTimeProvider;
class ITransactionProcessor;
class ItemCatalog;
struct IgpCatalogue;
using IDailyFreeRewardsConfig = IgpCatalogue;

/// Counts the day's claims in the purchase records, and starts a new day with the first time from the server after
/// the local midnight. Without equipment a day has two claims: the third reward, the key, opens its chests.
class ADFreeDailyRewardsModel final : public IADFreeDailyRewardsModel, public IInitializable {
public:
    static constexpr int RewardsPerDay = 3;

    ADFreeDailyRewardsModel();
    void Initialize() override;

    void GiveFreeReward() override;
    const ReactiveProperty<bool>& CanCollect() const override { return _canCollect; }
    const ReactiveProperty<bool>& ShouldShow() const override { return _shouldShow; }
    const ReactiveProperty<double>& SecondsToReset() const override;
    AdPlacement Placement() const override { return AdPlacement::DailyFreeRewards; }
    const ReactiveCollection<ItemList>& Payouts() const override { return _freeRewardsPayout; }
    const ReactiveProperty<int>& DailyRewardsCollected() const override;
    const ReactiveProperty<bool>& NoAdsEnabled() const override;
    void UpdatePayload() override;

private:
    bool CanCollectReward(int collected, bool equipmentUnlocked, DateTimeOffset serverTime) const;
    int LocalDay(DateTimeOffset instant) const;
    /// Whether coins come before gems, as the remote settings say at each rebuild.
    bool CoinsFirst() const;

    IDisposer& _disposer = Inject();
    const IDailyFreeRewardsConfig& _config = Inject();
    IRemoteConfigService& _remoteConfig = Inject();
    IIapPersistence& _persistence = Inject();
    ITransactionProcessor& _transactions = Inject();
    IScalableRewardsCalculator& _calculator = Inject();
    const ItemCatalog& _catalog = Inject();
    INoAdsModel& _noAds = Inject();
    IEquipmentModel& _equipment = Inject();
    IGameEventsModel& _events = Inject();
    IServerTimeProvider& _serverTime = Inject();
    IAnalyticsService& _analytics = Inject();
    IAdService& _ads = Inject();
    IClock& _clock = Inject();
    ILogger& _logger = Inject();
    ReactiveProperty<ItemList> _reactivePayout;
    ReactiveCollection<ItemList> _freeRewardsPayout;
    ReactiveProperty<bool> _canCollect;
    ReactiveProperty<bool> _shouldShow;
};

} // namespace brackwold
