/*
 * Holds the jewel level factor in memory and moves it one step at a time within the interface's
 * bounds.
 */
#pragma once

#include "game/shop/guild/i_guild_shop_jewels_model.h"

#include <algorithm>

namespace brackwold {

class GuildShopJewelsModel final : public IGuildShopJewelsModel {
public:
    const ReactiveProperty<int>& JewelLevelFactor() const override { return _factor; }
    // At 10 the result is min(11, 10) = 10, so a further step leaves the factor as it is.
    void IncreaseJewelLevelFactor() override { _factor.Set(std::min(_factor.Value() + 1, MaxJewelLevelFactor)); }
    void DecreaseJewelLevelFactor() override { _factor.Set(std::max(_factor.Value() - 1, MinJewelLevelFactor)); }

private:
    ReactiveProperty<int> _factor{MinJewelLevelFactor};
};

} // namespace brackwold
