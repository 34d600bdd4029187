#pragma once

#include "base/records/record.h"
#include "engine/render/sprite_ref.h"
#include "game/economy/currency_type.h"

#include <cstdint>
#include <vector>

namespace brackwold {

/// One step of the fund's track: reach the normal chapter, claim the amount.
struct GrowthFundRewardData {
    /// Also the claim key: distinct, at least 1.
    int Chapter = 0;
    int RewardAmount = 0;

    RECORD(GrowthFundRewardData, Chapter, RewardAmount);
};

struct GrowthFundConfig {
    /// In display order.
    std::vector<GrowthFundRewardData> RewardData;
    SpriteRef Bubble;
    /// The total that the description names.
    std::int64_t TotalGemRewardCount = 0;
    int OfferValue = 0;
    CurrencyType RewardCurrencyType = CurrencyType::Gems;

    RECORD(GrowthFundConfig, Required(RewardData), Required(Bubble), TotalGemRewardCount, OfferValue,
           RewardCurrencyType);
};

using IGrowthFundConfig = GrowthFundConfig;

} // namespace brackwold
