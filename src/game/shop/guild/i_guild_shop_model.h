#pragma once

#include "game/shop/i_shop_model.h"

#include <vector>

namespace brackwold {

class IHeroIgpPackageModel;
class IJewelIgpPackageModel;

/// The guild shop's packages, sold for guild tokens and booked with the guild shop's transaction sources: its coins,
/// orbs and scrolls as the regular shop's lists are read, and its dust, heroes, jewels and potions. Each list is in
/// catalogue order and never changes.
class IGuildShopModel : public IIgpShopModel {
public:
    virtual const Packages& DustPackages() const = 0;
    virtual const std::vector<IHeroIgpPackageModel*>& HeroPackages() const = 0;
    virtual const std::vector<IJewelIgpPackageModel*>& JewelIgpPackage() const = 0;
    virtual const Packages& PotionsPackages() const = 0;
};

} // namespace brackwold
