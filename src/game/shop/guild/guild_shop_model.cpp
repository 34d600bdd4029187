/*
 * Builds the guild shop's package lists by running each catalogue list through the matching
 * factory method, in catalogue order. Everything happens in the constructor, so the getters return
 * finished lists, and an empty catalogue list gives an empty package list.
 */
#include "game/shop/guild/guild_shop_model.h"

#include "game/economy/igp_catalogue.h"
#include "game/shop/i_shop_factory.h"
#include "game/shop/shop_type.h"

namespace brackwold {

GuildShopModel::GuildShopModel() {
    // The factory returns references and this class keeps their addresses, so the packages must
    // outlive it. The shop type passed here marks each package as belonging to the guild shop.
    for (const IgpDefinitionData& package : _catalogue.GuildCoinsShopPackages)
        _coinPackages.push_back(&_factory.CreateCoinIgpPackage(package, ShopType::GuildShop));
    for (const IgpDefinitionData& package : _catalogue.GuildOrbShopPackages)
        _orbPackages.push_back(&_factory.CreateOrbIgpPackage(package, ShopType::GuildShop));
    for (const IgpDefinitionData& package : _catalogue.GuildScrollsShopPackages)
        _scrollsPackages.push_back(&_factory.CreateScrollsIgpPackage(package, ShopType::GuildShop));
    for (const IgpDefinitionData& package : _catalogue.GuildDustShopPackages)
        _dustPackages.push_back(&_factory.CreateDustIgpPackage(package, ShopType::GuildShop));
    // Heroes, like jewels below, have their own model type and so their own kind of list.
    for (const IgpDefinitionData& package : _catalogue.HeroesShopPackages)
        _heroPackages.push_back(&_factory.CreateHeroIgpPackage(package, ShopType::GuildShop));
    for (const IgpDefinitionData& package : _catalogue.GuildJewelPackages)
        _jewelPackages.push_back(&_factory.CreateJewelIgpPackage(package, ShopType::GuildShop));
    for (const IgpDefinitionData& package : _catalogue.PotionsGuildPackages)
        _potionsPackages.push_back(&_factory.CreatePotionsIgpPackage(package, ShopType::GuildShop));
}

} // namespace brackwold
