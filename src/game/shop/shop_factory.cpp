/*
 * Turns shop definitions into models. CreateIapPackage asks the injected feature factories first,
 * then the dedicated factories by kind, and leaves the remaining known kinds to the generic model.
 * The other Create methods pick a factory by the type of goods, and several use the shop to choose
 * the transaction source or to refuse the request with an exception.
 */
#include "game/shop/shop_factory.h"

#include "game/economy/igp_catalogue.h"
#include "game/shop/i_feature_offer_factory.h"
#include "game/shop/packages/hero_igp_package_model.h"
#include "game/shop/packages/igp_model.h"
#include "game/shop/packages/jewel_igp_package_model.h"
#include "game/shop/packages/scroll_igp_package_model.h"
#include "game/shop/shop_type.h"

#include <stdexcept>

namespace brackwold {

// Lists kinds with a dedicated factory as well as those that may end in the generic model. A new
// kind meant for the generic model must be added here, or CreateIapPackage throws for it.
bool ShopFactory::HasModelFor(IapType type) {
    using enum IapType;
    switch (type) {
    case GemPackage:
    case BundleOffer:
    case UnlimitedEnergy:
    case NoAds:
    case OfferRoad:
    case AdventureLatePass:
    case AdventurePass:
    case AdventureTraderOffers:
    case TalentOffer:
    case GrowthFund:
    case TalentReRollOffer:
    case ProgressionOffer:
    case RunicPortalOffer:
    case EndlessTreasureRoad:
    case NewYearsBoost:
    case LuckyWheelOffer:
    case MegaLuckyWheelOffer:
    case RotatingHeroShardsOffer:
    case RotatingHeroOffer:
    case RotatingArmorOffer:
    case FullSetOffer:
    case SmartEquipmentOffer:
    case JewelSetOffer:
    case WeaponSmithOfferJoker:
    case WeaponSmithOfferSpecific:
    case OfferList:
    case MerchantOffer:
    case TimeLimitedEventOffer:
    case ArenaOffer:
    case BossBrawlOffer:
    case GuildEventOffer:
    case BattlePass: return true;
    default: return false;
    }
}

CreatedIapPackage ShopFactory::CreateIapPackage(const IapDefinitionData& definition) {
    const IapType type = definition.IapType();
    // A feature that claims a kind wins over every branch below, and if two claim the same kind,
    // the earlier one in the list makes the model.
    for (IFeatureOfferFactory* feature : _featureOffers) {
        if (feature->Makes(type)) {
            IGenericOfferModel& offer = feature->Create(definition);
            // Returned without Ready, so SetupInternal is not called here for a feature's model.
            // The same object fills both members of the result.
            return {offer, &offer};
        }
    }
    if (type == IapType::BattlePass)
        return Ready(_battlePassOfferModelFactory.Create(definition));
    if (type == IapType::RotatingHeroShardsOffer)
        return Ready(_rotatingHeroShardsPackageModelFactory.Create(definition));
    if (type == IapType::RotatingHeroOffer)
        return Ready(_rotatingHeroIapPackageModelFactory.Create(definition));
    if (type == IapType::RotatingArmorOffer)
        return Ready(_rotatingArmorFactory.Create(definition));
    if (type == IapType::FullSetOffer)
        return Ready(_fullSetFactory.Create(definition));
    if (type == IapType::SmartEquipmentOffer)
        return Ready(_smartEquipmentFactory.Create(definition));
    if (type == IapType::JewelSetOffer)
        return Ready(_jewelOfferModelFactory.Create(definition));
    // Both kinds share one factory; the definition passed on still carries the kind.
    if (type == IapType::WeaponSmithOfferJoker || type == IapType::WeaponSmithOfferSpecific)
        return Ready(_weaponSmithOfferModelFactory.Create(definition));
    if (type == IapType::OfferList)
        return Ready(_offerListOfferModelFactory.Create(definition));
    if (type == IapType::GuildEventOffer)
        return Ready(_guildEventOfferPackageModelFactory.Create(definition));
    // Only kinds that no feature and no branch took get this far. GemPackage, if unclaimed, passes
    // and gets the generic model, while an unlisted kind throws before any model is made.
    if (!HasModelFor(type))
        throw std::out_of_range(fmt::format("No offer is of kind {}", static_cast<int>(type)));
    return Ready(_genericOfferModelFactory.Create(definition));
}

IIgpModel& ShopFactory::CreateCoinIgpPackage(const IgpDefinitionData& definition, ShopType shop) {
    // Only the guild shop has its own source here; InventoryShop gets the same one as the regular
    // shop. Orbs and dust follow the same pattern.
    const auto source =
        shop == ShopType::GuildShop ? TransactionSource::GuildBuyCoinPack : TransactionSource::BuyCoinPack;
    return _igpModelFactory.Create(source, definition);
}

IIgpModel& ShopFactory::CreateOrbIgpPackage(const IgpDefinitionData& definition, ShopType shop) {
    const auto source = shop == ShopType::GuildShop ? TransactionSource::GuildOrbPack : TransactionSource::BuyOrbPack;
    return _igpModelFactory.Create(source, definition);
}

IIgpModel& ShopFactory::CreateScrollsIgpPackage(const IgpDefinitionData& definition, ShopType shop) {
    return _scrollsIgpPackageModelFactory.Create(definition, shop);
}

IIgpModel& ShopFactory::CreateDustIgpPackage(const IgpDefinitionData& definition, ShopType shop) {
    const auto source = shop == ShopType::GuildShop ? TransactionSource::GuildDustPack : TransactionSource::DustPack;
    return _igpModelFactory.Create(source, definition);
}

IHeroIgpPackageModel& ShopFactory::CreateHeroIgpPackage(const IgpDefinitionData& definition, ShopType shop) {
    return _heroIgpPackageModelFactory.Create(definition, shop);
}

IJewelIgpPackageModel& ShopFactory::CreateJewelIgpPackage(const IgpDefinitionData& definition, ShopType shop) {
    // Refuses just the regular shop. The factory is not told which of the other shops asked.
    if (shop == ShopType::RegularShop)
        throw std::logic_error("The regular shop sells no jewel packages");
    return _jewelIgpPackageModelFactory.Create(definition);
}

IIgpModel& ShopFactory::CreatePotionsIgpPackage(const IgpDefinitionData& definition, ShopType shop) {
    // Names the shops that may sell potions, so a shop type added later throws until it gets a
    // case, whereas the jewel check above would let it through.
    switch (shop) {
    case ShopType::GuildShop: return _igpModelFactory.Create(TransactionSource::GuildPotionPack, definition);
    case ShopType::InventoryShop: return _igpModelFactory.Create(TransactionSource::PotionsInventory, definition);
    default: throw std::logic_error("The regular shop sells no potion packages");
    }
}

} // namespace brackwold
