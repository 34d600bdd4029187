#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/reactive/reactive_property.h"
#include "game/economy/currency_type.h"
#include "game/economy/item_dto.h"

#include <cstdint>
#include <vector>

namespace brackwold {

class IStatValue;

using CurrencyTally = OrderedDictionary<CurrencyType, std::int64_t>;

/// Grants what a run earns, and keeps its tallies. Currencies are credited at once, so a run that ends early keeps
/// them.
class ILevelRewardModel {
public:
    virtual ~ILevelRewardModel() = default;

    /// By wave index.
    virtual const OrderedDictionary<int, std::int64_t>& CoinRewardPerWave() const = 0;
    virtual const CurrencyTally& RewardsReceivedTotal() const = 0;
    virtual const CurrencyTally& RewardsReceivedLastWave() const = 0;
    virtual const ItemList& NonCurrencyRewardsReceived() const = 0;
    virtual const IStatValue& CollectedGuildPoints() const = 0;
    virtual const IStatValue& CoinRushCoinsStat() const = 0;
    virtual const ReactiveProperty<float>& CurrentCoinRushScalingFactor() const = 0;

    virtual void PickUpCoin() = 0;
    virtual void PickUpGuildEventPoints(int amount) = 0;
    virtual std::int64_t GetCoinStashAmount() = 0;
    virtual std::int64_t GiveCoinStash() = 0;
    /// What the wave in play pays is taken back when a continued run plays that wave again.
    virtual void AddRewards(CurrencyType currency, std::int64_t amount, bool applyBonus = true) = 0;
    /// As AddRewards with no bonus, for what the wave in play gives once however often it is played, as a rare token
    /// whose day is marked as it is picked up: a continued run keeps it.
    virtual void AddKeptRewards(CurrencyType currency, std::int64_t amount) = 0;
    /// Returns what was really granted.
    virtual ItemList AddRewards(const ItemDto& item) = 0;

    virtual void ProcessGameOverRewards(int waveIndex) = 0;
    virtual void ClaimOneTimeRewards() = 0;
    /// The share of the run's currencies that MultiplyRewards adds.
    virtual float GetMultiplyRewardsFactor() const = 0;
    /// What MultiplyRewards would add now, by currency: that share of each currency received, rounded up, but never
    /// event experience or guild points. The offer shows these amounts and the grant pays them.
    virtual CurrencyTally MultipliedRewards() const = 0;
    virtual void MultiplyRewards() = 0;
};

} // namespace brackwold
