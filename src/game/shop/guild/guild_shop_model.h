/*
 * Keeps the guild shop's packages in one list for each kind and gives read-only access to them.
 * The constructor fills the lists from the injected catalogue and factory, and no other method
 * changes them.
 */
#pragma once

#include "base/inject/inject.h"
#include "game/shop/guild/i_guild_shop_model.h"

namespace brackwold {

class IShopFactory;
struct IgpCatalogue;

/// Made once for the savegame scope from the catalogue's guild lists, in their order.
class GuildShopModel final : public IGuildShopModel {
public:
    // Reads _catalogue and _factory, which are already set because member initialisers run before
    // the constructor's body.
    GuildShopModel();

    const Packages& CoinPackages() const override { return _coinPackages; }
    const Packages& OrbPackages() const override { return _orbPackages; }
    const Packages& ScrollsPackages() const override { return _scrollsPackages; }
    const Packages& DustPackages() const override { return _dustPackages; }
    const std::vector<IHeroIgpPackageModel*>& HeroPackages() const override { return _heroPackages; }
    const std::vector<IJewelIgpPackageModel*>& JewelIgpPackage() const override { return _jewelPackages; }
    const Packages& PotionsPackages() const override { return _potionsPackages; }

private:
    const IgpCatalogue& _catalogue = Inject();
    IShopFactory& _factory = Inject();
    // These lists hold plain pointers to models made by the factory; this class never deletes
    // them.
    Packages _coinPackages;
    Packages _orbPackages;
    Packages _scrollsPackages;
    Packages _dustPackages;
    std::vector<IHeroIgpPackageModel*> _heroPackages;
    std::vector<IJewelIgpPackageModel*> _jewelPackages;
    Packages _potionsPackages;
};

} // namespace brackwold
