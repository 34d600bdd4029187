#pragma once

#include "base/inject/inject.h"
#include "game/modes/dungeon/i_time_limited_event_rewards_model.h"

namespace brackwold {

class IAnalyticsService;
class ICurrenciesPersistence;
class IScalableRewardsCalculator;
class ITimeLimitedEventModel;
class ITimeLimitedEventPersistence;
class ITransactionProcessor;
class ItemCatalog;
class TimeLimitedEventConfig;

/// Sells the medals of the current league for event experience, in order, and tells the panel how the next run is
/// paid. A run's experience is the best kill count of the event: the level reward model raises the balance to it.
///
/// Claims test the real balance. Only the claim button waits for the counter that the player sees to reach a medal's
/// cost, so that a medal never shows claimable before its count has arrived.
class TimeLimitedEventRewardsModel final : public ITimeLimitedEventRewardsModel, public IInitializable {
public:
    TimeLimitedEventRewardsModel();

    void Initialize() override;

    ItemList CollectReward() override;
    OrderedDictionary<int, TierReward> Rewards() const override;
    const ReactiveProperty<int>& RewardsClaimed() const override;
    const ReactiveProperty<bool>& CanCollectReward() const override { return _canCollect; }
    const ReactiveProperty<std::int64_t>& EventXp() const override { return _eventXp; }
    const ReactiveProperty<std::int64_t>& TicketsAmount() const override;
    const ReactiveProperty<brackwold::PlayPayment>& PlayPayment() const override { return _playPayment; }
    const ReactiveProperty<double>& TimeRemainingToEventEnd() const override;
    bool CanDemote() const override;
    bool Demote() override;

private:
    void Setup();
    void UpdatePlayPaymentValue();
    void PrepareNextReward();
    void TryAutoCollectReward();
    /// The medal on offer: the one after those claimed, or the last.
    TierReward NextReward() const;
    /// The real balance covers the next medal.
    bool CanAffordNextReward() const;
    std::int64_t SpentOnClaimed() const;

    IDisposer& _disposer = Inject();
    ITimeLimitedEventModel& _event = Inject();
    ITimeLimitedEventPersistence& _persistence = Inject();
    const TimeLimitedEventConfig& _config = Inject();
    ICurrenciesPersistence& _currencies = Inject();
    ITransactionProcessor& _transactions = Inject();
    const ItemCatalog& _catalog = Inject();
    const IScalableRewardsCalculator& _scalableRewards = Inject();
    IAnalyticsService& _analytics = Inject();
    TransientDisposer _activation{_disposer};
    TransientDisposer _nextTier{_disposer};
    ReactiveProperty<std::int64_t> _eventXp;
    ReactiveProperty<bool> _canCollect;
    ReactiveProperty<brackwold::PlayPayment> _playPayment;
};

} // namespace brackwold
