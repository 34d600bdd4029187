#pragma once

#include "base/reactive/reactive_property.h"
#include "game/economy/currency_type.h"
#include "game/economy/item_dto.h"
#include "game/meta/gacha/gacha_types.h"
#include "game/meta/rewards/chests/chest_reward_dto.h"

#include <cstdint>

namespace brackwold {

struct GachaModelOpenMoreButtonDto {
    std::string OpenOneButtonText;
    std::string OpenMultipleButtonText;
    std::string DiscountOneText;
    std::string DiscountMultipleText;
    bool IsOpenMultipleEnabled = false;
};

/// A chest of random rewards that can be bought again and again: what its tile, the reward panel and the portal read
/// and drive. Its values follow the holdings live.
class IGachaRewardModel {
public:
    virtual ~IGachaRewardModel() = default;

    virtual const ReactiveProperty<bool>& CanBuy() const = 0;
    /// 0 while the ad claim is there, or while the chest has none.
    virtual const ReactiveProperty<double>& SecondsLeftToAd() const = 0;
    /// Keys held; 0 for a chest that takes none.
    virtual const ReactiveProperty<std::int64_t>& PrimaryCurrencyAmount() const = 0;
    virtual const ReactiveProperty<std::int64_t>& CostCurrencyAmount() const = 0;
    virtual const ReactiveProperty<GachaClaimType>& ClaimType() const = 0;
    virtual const ReactiveProperty<bool>& AvailableForAd() const = 0;
    virtual const ReactiveProperty<int>& CountSinceGoodClaimed() const = 0;
    /// Draws left until the pity payout; outside 1 to its frequency before the first draw, 0 without pity.
    virtual const ReactiveProperty<int>& CountUntilPity() const = 0;
    virtual CurrencyType CostCurrency() const = 0;
    virtual CurrencyType PrimaryCurrency() const = 0;
    /// Whether its cards come out face down.
    virtual bool EnableItemRewardViewFlipBehaviour() const = 0;
    /// The gems for one chest.
    virtual std::int64_t Cost() const = 0;
    /// Pays, grants and asks for the chests to be shown. False when the player cannot pay: `payment` then holds what
    /// was asked.
    virtual bool BuyMore(ItemDto& payment, bool multiple, bool buyForDiscountedGems) = 0;
    /// After a watched ad.
    virtual void BuyWithAd() = 0;
    virtual GachaModelOpenMoreButtonDto GenerateOpenMoreButtonDto(bool useDiscount) const = 0;
    virtual ItemDto PrimaryCurrencyPrice() const = 0;

    /// The chest that stands for it on the reward panel.
    virtual ChestVisualType GetChestVisualType(bool isEmpty) const = 0;
};

/// One chest family's model: its tuning and a purchase of one chest.
template <typename Data>
class IGachaModel {
public:
    virtual ~IGachaModel() = default;

    virtual const Data& GetData() const = 0;
    /// One chest, with keys when they suffice and otherwise with gems. Throws when the player cannot pay.
    virtual void Buy() = 0;
};

} // namespace brackwold
