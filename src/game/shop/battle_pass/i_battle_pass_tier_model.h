#pragma once

#include "base/collections/ordered_dictionary.h"
#include "base/inject/inject.h"
#include "base/reactive/reactive_property.h"
#include "game/economy/item_dto.h"
#include "game/shop/battle_pass/battle_pass_tier_state.h"

#include <utility>

namespace brackwold {

class IDisposer;
struct BattlePassSeasonConfig;
struct BattlePassTierData;

/// One authored tier of the season, with its free and its premium reward.
class IBattlePassTierModel {
public:
    virtual ~IBattlePassTierModel() = default;

    virtual int Tier() const = 0;
    /// How full the tier is, from 0 to 1.
    virtual const ReactiveProperty<float>& TierProgress() const = 0;
    virtual const ReactiveProperty<BattlePassTierState>& PremiumState() const = 0;
    virtual const ReactiveProperty<BattlePassTierState>& FreeState() const = 0;
    /// Free, then premium, scaled to the player.
    virtual const std::pair<ItemDto, ItemDto>& TierRewards() const = 0;
    virtual const ReactiveProperty<bool>& IsPremiumActive() const = 0;
    /// Each returns what was granted. Claim only what is Unlocked.
    virtual ItemList ClaimPremium() = 0;
    /// For a premium reward that is the placeholder of a hero's shards: pays that many of the chosen shards.
    virtual ItemList ClaimPremiumHeroShards(int heroShardsId) = 0;
    virtual ItemList ClaimFree() = 0;
};

/// The tiers after the authored ones, up to the last: each pays the season's recurring reward once.
class IBattlePassLastTierModel {
public:
    virtual ~IBattlePassLastTierModel() = default;

    /// Pays the lowest reached recurring tier that waits, and returns what it paid.
    virtual ItemList Claim() = 0;
    /// Unlocked while a reached recurring tier waits; never Collected.
    virtual const ReactiveProperty<BattlePassTierState>& TierState() const = 0;
    virtual const ItemDto& Payout() const = 0;
    virtual int BattlePointsRequired() const = 0;
    /// Every authored tier is reached.
    virtual const ReactiveProperty<bool>& HasReached() const = 0;
};

using IBattlePassTierModelFactory = IFactory<IBattlePassTierModel&, int, const BattlePassTierData&, IDisposer&>;
using IBattlePassLastTierModelFactory = IFactory<IBattlePassLastTierModel&, const BattlePassSeasonConfig&, IDisposer&>;

/// The models of the current season's tiers, made anew at each season.
class IBattlePassTierModelPool {
public:
    virtual ~IBattlePassTierModelPool() = default;

    virtual void InitializeModels(const BattlePassSeasonConfig& season, IDisposer& disposer) = 0;
    /// By tier, from 1.
    virtual const OrderedDictionary<int, IBattlePassTierModel*>& ModelPool() const = 0;
    /// Null before the first season.
    virtual IBattlePassLastTierModel* LastTierModel() const = 0;
    virtual const ReactiveProperty<bool>& CanClaimAnyReward() const = 0;
};

} // namespace brackwold
