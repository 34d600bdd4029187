#pragma once

#include "base/reactive/reactive_property.h"
#include "base/records/named_enum.h"
#include "game/economy/item_dto.h"

namespace brackwold {

/// The coins of paid offers and ads grow by a further factor with every chapter.
NAMED_ENUM(ScalableMethod, GameRewards, Monetization);

/// Turns authored rewards into real ones: placeholders become what the player's progress makes them worth.
/// `applyBonusStats` says whether plain coins get the coin bonus; coins by the wave always do.
class IScalableRewardsCalculator {
public:
    virtual ~IScalableRewardsCalculator() = default;

    virtual ItemDto ReplaceDTOs(const ItemDto& item, ScalableMethod method, bool applyBonusStats) const = 0;
    virtual ItemList ReplaceDTOs(const ItemList& items, ScalableMethod method, bool applyBonusStats) const = 0;
    /// Also merges the entries that stack.
    virtual ItemList CombineAndReplaceDTOs(const ItemList& items, ScalableMethod method,
                                           bool applyBonusStats) const = 0;
    /// Keeps up with the player's progress until the disposer ends.
    virtual ReactiveProperty<ItemList> CreateReactivePayout(const ItemList& payout, ScalableMethod method,
                                                            IDisposer& disposer, bool applyBonusStats) const = 0;

    virtual std::int64_t CoinRewardPerWave() const = 0;
    virtual std::int64_t ScrollsMultiplier() const = 0;
    /// Also once at subscription.
    virtual Observable<Unit> OnRewardsChanged() const = 0;
};

} // namespace brackwold
