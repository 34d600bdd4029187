/*
 * Pays out the league's medals one after another against the event experience and keeps the values
 * on the panel current. Each activation of the event runs Setup, which renews the subscriptions
 * and prepares the next medal. CollectReward pays for a medal, raises the claim count through the
 * transaction and prepares the one after it. When the event's trigger fires, the same path claims
 * whatever the balance still buys. The count of claims in the persistence decides which medal is
 * next, so it must have risen before the next one is prepared.
 */
#include "game/modes/dungeon/time_limited_event_rewards_model.h"

#include "base/reactive/combine.h"
#include "game/economy/equipment_helper.h"
#include "game/economy/i_currencies_persistence.h"
#include "game/economy/i_scalable_rewards_calculator.h"
#include "game/economy/i_transaction_processor.h"
#include "game/economy/item_catalog.h"
#include "game/economy/transaction_data.h"
#include "game/modes/dungeon/i_time_limited_event_model.h"
#include "game/modes/dungeon/i_time_limited_event_persistence.h"
#include "game/services/analytics/i_analytics_service.h"

#include <algorithm>

namespace brackwold {

TimeLimitedEventRewardsModel::TimeLimitedEventRewardsModel() {
    // Gives the payment a value before any activation; the subscriptions that keep it current
    // begin in Setup.
    UpdatePlayPaymentValue();
}

void TimeLimitedEventRewardsModel::Initialize() {
    _event.IsActive().IfTrue().Subscribe([this] { Setup(); }).AddTo(_disposer);
    _event.AutoCollectRewardsTrigger().Subscribe([this] { TryAutoCollectReward(); }).AddTo(_disposer);
}

const ReactiveProperty<int>& TimeLimitedEventRewardsModel::RewardsClaimed() const {
    return _persistence.RewardsClaimed();
}

const ReactiveProperty<std::int64_t>& TimeLimitedEventRewardsModel::TicketsAmount() const {
    return _currencies.GetCurrency(CurrencyType::DungeonEventTicket);
}

const ReactiveProperty<double>& TimeLimitedEventRewardsModel::TimeRemainingToEventEnd() const {
    return _event.SecondsLeft();
}

void TimeLimitedEventRewardsModel::Setup() {
    // An event can activate again, for instance after a demotion. Without this the earlier
    // subscriptions would go on beside the new ones.
    _activation.Clear();
    // What the claims spent depends on the league's costs.
    CombineLatestNonAlloc(_currencies.GetCurrency(CurrencyType::EventXp), _persistence.RewardsClaimed(),
                          _event.CurrentLeague())
        .Subscribe([this] { _eventXp.Set(_currencies.GetCurrency(CurrencyType::EventXp).Value() + SpentOnClaimed()); })
        .AddTo(_activation);
    CombineLatestNonAlloc(_currencies.GetCurrency(CurrencyType::Gems),
                          _currencies.GetCurrency(CurrencyType::DungeonEventTicket))
        .Subscribe([this] { UpdatePlayPaymentValue(); })
        .AddTo(_activation);
    PrepareNextReward();
}

void TimeLimitedEventRewardsModel::UpdatePlayPaymentValue() {
    // One ticket is enough to choose tickets, whatever a run costs; whether the balance covers
    // that cost is a separate part of the value.
    if (_currencies.GetCurrency(CurrencyType::DungeonEventTicket).Value() < 1) {
        const std::int64_t gems = _event.PlayGemsCost();
        _playPayment.Set({PlayPaymentType::Gems, gems, _transactions.CanProcessPayment(CurrencyType::Gems, gems)});
        return;
    }
    const std::int64_t tickets = _event.PlayTicketCost();
    _playPayment.Set({PlayPaymentType::Tickets, tickets,
                      _transactions.CanProcessPayment(CurrencyType::DungeonEventTicket, tickets)});
}

void TimeLimitedEventRewardsModel::PrepareNextReward() {
    // The subscription of the previous medal holds that medal's cost, so it has to go before a new
    // one starts.
    _nextTier.Clear();
    _canCollect.Set(false);
    // With every medal claimed, or a league without medals, the button stays off.
    if (_persistence.RewardsClaimed().Value() >= static_cast<int>(Rewards().size()))
        return;
    const std::int64_t cost = NextReward().Cost.Amount;
    _currencies.GetDelayed(CurrencyType::EventXp)
        .DelayedAmount()
        .Subscribe([this, cost](std::int64_t shown) {
            // Both conditions count. After a claim the counter on show may still stand at 300
            // while the balance is down to 50; a next medal for 200 must then stay closed.
            if (shown >= cost && CanAffordNextReward())
                _canCollect.Set(true);
        })
        .AddTo(_nextTier);
}

ItemList TimeLimitedEventRewardsModel::CollectReward() {
    // A medal is paid once, and for its cost: a claim that comes again, or before the balance buys it, pays nothing.
    if (_persistence.RewardsClaimed().Value() >= static_cast<int>(Rewards().size()) || !CanAffordNextReward())
        return {};
    // Taken before the transaction, since the claim inside it moves NextReward on to the following
    // medal.
    const TierReward tier = NextReward();
    const ItemList granted = _transactions.Process(
        TransactionData::TimeLimitedEventReward({tier.Cost}, tier.Items).With([this] { _persistence.ClaimReward(); }),
        true, true, true);
    PrepareNextReward();
    // Reports the count after the claim, so the first medal is sent as 1.
    _analytics.TrackTimeLimitedEventRewardClaimed(_event.EventID(), _persistence.RewardsClaimed().Value());
    return granted;
}

void TimeLimitedEventRewardsModel::TryAutoCollectReward() {
    // The real balance decides: the counter on show may still lag behind a run's experience.
    const auto tiers = static_cast<int>(Rewards().size());
    // Ends because each pass raises the count or lowers the balance towards a medal it cannot buy.
    // With 350 and costs of 100, 200 and 400 it claims two medals, and the remaining 50 is dropped
    // below, so that it does not carry over into the next event.
    while (_persistence.RewardsClaimed().Value() < tiers && CanAffordNextReward())
        CollectReward();
    _currencies.SetAmount(0, CurrencyType::EventXp);
    PrepareNextReward();
}

bool TimeLimitedEventRewardsModel::CanDemote() const {
    const OrderedDictionary<int, TierReward> tiers = Rewards();
    // The first two medals together, matching BronzeTier in the persistence. With costs of 100 and
    // 200, a total of 299 allows a demotion and 300 does not.
    const std::int64_t bronze = tiers.GetValueOrDefault(0).Cost.Amount + tiers.GetValueOrDefault(1).Cost.Amount;
    const int league = _persistence.CurrentLeague().Value();
    // A previous league above the current one means that the last change was a demotion, and a
    // second may not follow it directly.
    return league > 1 && _eventXp.Value() < bronze && _persistence.PreviousLeague() <= league;
}

bool TimeLimitedEventRewardsModel::Demote() {
    // In the first league there is nowhere to go: the balance and the event's purchases must stay.
    if (!CanDemote())
        return false;
    // Emptied before the persistence publishes the lower league, so that its first medal is not
    // measured against the old balance.
    _currencies.SetAmount(0, CurrencyType::EventXp);
    _persistence.Demote();
    return true;
}

// Builds the whole list anew on each call, keyed by tier from zero, so it follows the league and
// the event id. Random items are replaced before the amounts are scaled.
OrderedDictionary<int, TierReward> TimeLimitedEventRewardsModel::Rewards() const {
    OrderedDictionary<int, TierReward> rewards;
    const auto& tiers = _config.GetLeagueSettings(_event.CurrentLeague().Value()).TierRewards;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        ItemList items;
        for (const ItemDto& item : tiers[i].TierRewards)
            items.push_back(EquipmentHelper::ReplaceRandomItems(_catalog, item, _event.EventID()));
        rewards[static_cast<int>(i)] = {tiers[i].Cost,
                                        _scalableRewards.ReplaceDTOs(items, ScalableMethod::GameRewards, true)};
    }
    return rewards;
}

TierReward TimeLimitedEventRewardsModel::NextReward() const {
    const OrderedDictionary<int, TierReward> rewards = Rewards();
    const int last = static_cast<int>(rewards.size()) - 1;
    // Callers that pay check for a remaining medal first, because after the last claim this keeps
    // returning the last medal.
    return rewards.GetValueOrDefault(std::min(_persistence.RewardsClaimed().Value(), last));
}

bool TimeLimitedEventRewardsModel::CanAffordNextReward() const {
    return _currencies.GetCurrency(CurrencyType::EventXp).Value() >= NextReward().Cost.Amount;
}

std::int64_t TimeLimitedEventRewardsModel::SpentOnClaimed() const {
    return _config.SpentEventXp(_event.CurrentLeague().Value(), _persistence.RewardsClaimed().Value());
}

} // namespace brackwold
