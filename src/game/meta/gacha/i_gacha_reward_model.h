#pragma once

#include "game/economy/currency_type.h"
#include "game/meta/rewards/chests/chest_reward_dto.h"

namespace brackwold {

struct GachaModelOpenMoreButtonDto {
    std::string OpenOneButtonText;
    std::string OpenMultipleButtonText;
    std::string DiscountOneText;
    std::string DiscountMultipleText;
    bool IsOpenMultipleEnabled = false;
};

/// A chest of random rewards that can be bought again and again.
class IGachaRewardModel {
public:
    virtual ~IGachaRewardModel() = default;

    /// The chest that stands for it on the reward panel.
    virtual ChestVisualType GetChestVisualType(bool isEmpty) const = 0;
    virtual CurrencyType CostCurrency() const = 0;
    /// Whether its cards come out face down.
    virtual bool EnableItemRewardViewFlipBehaviour() const = 0;
    virtual GachaModelOpenMoreButtonDto GenerateOpenMoreButtonDto(bool useDiscount) const = 0;
    /// Pays, grants and asks for the next chest to be shown. False when the player cannot pay.
    virtual bool BuyMore(bool multiple, bool buyForDiscountedGems) = 0;
};

} // namespace brackwold
