#pragma once

#include "base/reactive/reactive_property.h"

namespace brackwold {

/// How much stronger, and dearer, the guild shop's jewels are than authored: a factor from 1 to 10 on their level,
/// which doubles their price at each step. It starts at 1 with every savegame and is not kept.
class IGuildShopJewelsModel {
public:
    static constexpr int MinJewelLevelFactor = 1;
    static constexpr int MaxJewelLevelFactor = 10;

    virtual ~IGuildShopJewelsModel() = default;

    virtual const ReactiveProperty<int>& JewelLevelFactor() const = 0;
    /// Each stops at its bound.
    virtual void IncreaseJewelLevelFactor() = 0;
    virtual void DecreaseJewelLevelFactor() = 0;
};

} // namespace brackwold
