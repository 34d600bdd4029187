#pragma once

#include "game/shop/i_shop_model.h"

namespace brackwold {

/// The guild shop's packages, sold for guild tokens and booked with the guild shop's transaction sources: its coins,
/// orbs and scrolls as the regular shop's lists are read, and its dust.
class IGuildShopModel : public IIgpShopModel {
public:
    virtual const Packages& DustPackages() const = 0;
};

} // namespace brackwold
